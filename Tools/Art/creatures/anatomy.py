"""The parts that creatures are made of.

A creature is painted back to front in opaque greys, and the finished painting becomes the opacity of a white sprite.
So a body hides the fins behind it and still lets the water through. Creatures face right, with the spine near y = 0.
"""

from random import Random

from effects import twinkle
from geometry import Curve, lerp, line, loop, oval, polar, polygon, ramp, spread, tube, unit
from svg import box, circle, group, path, stroke, tag

OUTLINE = 4.2
HALO = 7


def grey(tone):
    return "#" + f"{round(255 * tone):02x}" * 3


class Figure:
    """One creature being drawn. Markings are cut to the body, limb or fin that was drawn last."""

    def __init__(self, picture, weight=1):
        self.picture = picture
        self.weight = weight
        self.chance = Random(7)
        self.extent = []
        self.flesh = []
        self._paint = ""
        self._pupils = ""
        self._skin = None
        self._flipped = False

    def both_sides(self):
        """Runs a loop's body twice, the second time mirrored across the spine."""
        for self._flipped in (False, True):
            yield
        self._flipped = False

    def _point(self, point):
        return point.conjugate() if self._flipped else point

    def _curve(self, curve):
        return curve.flipped() if self._flipped else curve

    def _shape(self, outlines, tone, rim, edge, cover, inner=""):
        """Paints the union of some outlines: a bright edge, and a fill that lightens within `rim` of it."""
        p = self.picture
        points = [point for outline in outlines for point in outline.samples]
        self.extent += points
        low, high = bounds(points)
        shapes = "".join(tag("use", href=p.define("path", "", d=str(outline))[4:-1]) for outline in outlines)
        self._skin = (points, p.define("clipPath", shapes))
        fill = p.linear(grey(tone * 1.3), grey(tone * 0.7), direction=(0, low.imag, 0, high.imag),
                        gradientUnits="userSpaceOnUse")
        width = OUTLINE * edge * self.weight
        if len(outlines) > 1:
            # The fill hides the inner half of this line, and with it the seams between the outlines.
            self._paint += group(shapes, fill="none", stroke="#fff", stroke_width=width * 1.8)
            cover = 1
        self._paint += group(shapes, fill=fill, opacity=cover, filter=self._rim_light(rim) if rim else None)
        self._mark(inner)
        if len(outlines) == 1:
            self._paint += group(shapes, fill="none", stroke=grey(0.7 + 0.3 * edge), stroke_width=width)

    def _rim_light(self, depth):
        steps = (tag("feFlood", flood_color="#fff", flood_opacity=0.75)
                 + tag("feComposite", in2="SourceAlpha", operator="out") + tag("feGaussianBlur", stdDeviation=depth)
                 + tag("feComposite", in2="SourceGraphic", operator="atop"))
        return self.picture.define("filter", steps, x="-30%", y="-30%", width="160%", height="160%",
                                   color_interpolation_filters="sRGB")

    def _mark(self, content):
        if content:
            self._paint += group(content, clip_path=self._skin[1])

    def _lines(self, lines, width, opacity):
        return stroke("".join(map(str, lines)), "#fff", width * self.weight, opacity=opacity)

    # Flesh

    def body(self, *outlines, tone=0.2):
        """Outlines given together grow into one another without a seam."""
        outlines = [self._curve(loop(outline)) for outline in outlines]
        self.flesh += outlines[0].samples
        self._shape(outlines, tone, min(13, round(outlines[0].length / 70) + 2), 1, 0.95)

    def flipper(self, outline, tone=0.24):
        """A limb that fades into the body at its root, which lies between its first and last knots."""
        outline = self._curve(loop(outline))
        root = (outline.knots[0] + outline.knots[-1]) / 2
        clear = root + unit(outline.at(0.45) - root) * 34
        fade = self.picture.linear("#000", "#fff", direction=(root.real, root.imag, clear.real, clear.imag),
                                   gradientUnits="userSpaceOnUse")
        beneath, self._paint = self._paint, ""
        self._shape([outline], tone, 7, 0.9, 0.95)
        mask = self.picture.define("mask", box(-400, -400, 800, 800, fill=fade))
        self._paint = beneath + group(self._paint, mask=mask)

    def organ(self, outline, tone=0.4):
        """A lesser solid part: a plate, a horn, something seen through the skin."""
        self._shape([self._curve(loop(outline))], tone, 0, 0.6, 0.88)

    def limb(self, spine, widths, tone=0.26):
        self._shape([self._curve(tube(spine, widths))], tone, 4 if max(widths) > 9 else 0, 0.75, 0.92)

    def trunk(self, spine, widths, *joined):
        """A long body, and whatever grows out of it. Returns its spine."""
        self.body(tube(spine, widths), *joined)
        return line(spine)

    def armour(self, spine, widths, count):
        """Plates that overlap like a shrimp's, the last one on top."""
        spine = line(spine)
        ts = spread(0, 1, count + 1)
        for rear, front in zip(ts, ts[1:]):
            w, v = ramp(widths, rear), ramp(widths, front) * 0.9
            back, ahead = spine.at(rear) - spine.heading(rear) * w * 0.35, spine.at(front) + spine.heading(front) * 4
            plate = Curve([back, spine.beside(rear, -w), spine.beside(front, -v), ahead, spine.beside(front, v),
                           spine.beside(rear, w)], True, (1, 2, 4, 5))
            self.flesh += self._curve(plate).samples
            self._shape([self._curve(plate)], 0.22, 5, 0.8, 0.95)

    def fin(self, edge, rays=6, web=0, tone=0.15):
        """A membrane whose free edge starts and ends on the body. With `web` it sags that far between its rays."""
        edge = self._curve(line(edge))
        start, end = edge.knots[0], edge.knots[-1]
        ts = spread(0, 1, rays + 2)[1:-1]
        roots = [lerp(start, end, t) for t in ts]
        tips = [edge.at(lerp(0.5, t, 0.85)) for t in ts]
        outline = Curve(edge.knots, True, edge.corners | {0, len(edge.knots) - 1})
        if web:
            knots = [start]
            for root, tip, following in zip(roots, tips, tips[1:]):
                knots += [tip, (tip + following) / 2 + unit(root - tip) * web]
            knots += [tips[-1], end]
            outline = Curve(knots, True, [0, len(knots) - 1, *range(1, len(knots), 2)])
        self._shape([outline], tone, 6, 0.7, 0.75, self._lines(map(line, zip(roots, tips)), 1.8, 0.55) if rays else "")

    def ribbon(self, spine, heights, rays, web=0):
        """A long fin that follows a curve, above it for negative heights."""
        spine = self._curve(line(spine))
        side = -1 if self._flipped else 1
        ts = spread(0, 1, rays)
        roots = [spine.at(t) for t in ts]
        reach = [side * ramp(heights, t) for t in ts]
        tips = [spine.beside(t, h) - spine.heading(t) * abs(h) * 0.35 for t, h in zip(ts, reach)]
        edge = tips
        if web:
            edge = tips[:1]
            for root, tip, following in zip(roots, tips, tips[1:]):
                edge += [(tip + following) / 2 + unit(root - tip) * abs(following - tip) * web * 0.7, following]
        outline = Curve(edge + roots[::-1], True, range(0, len(edge), 2) if web else ())
        self._shape([outline], 0.15, 5, 0.65, 0.75, self._lines(map(line, zip(roots, tips)), 1.8, 0.55))

    def thread(self, spine, width=3, tone=0.9):
        """A feeler or filament that thins towards its end."""
        outline = self._curve(tube(spine, (width * self.weight, width * 0.6 * self.weight, 0.7 * self.weight)))
        self.extent += outline.samples
        self._paint += path(outline, grey(tone))

    def tentacle(self, spine, width, suckers=0):
        spine, widths = line(spine), (width, width * 0.75, width * 0.45, 1.2)
        self.limb(spine, widths)
        for t in spread(0.12, 0.82, suckers):
            radius = ramp(widths, t)
            self._paint += circle(self._point(spine.beside(t, radius * 0.25)), radius * 0.34, grey(0.9))

    def teeth(self, gum, count, length):
        """Teeth along a line that runs to the right: hanging for a positive length, standing for a negative one."""
        gum = line(gum)
        half = min(0.42 / count, abs(length) * 0.3 / gum.length)
        for i, t in enumerate(spread(half, 1 - half, count)):
            tooth = polygon([gum.at(t - half), gum.beside(t, length * (0.65 if i % 2 else 1)), gum.at(t + half)])
            self._paint += path(self._curve(tooth), "#fff")

    # Markings

    def marks(self, *lines, width=2.4, opacity=0.7):
        self._mark(self._lines((self._curve(line(each)) for each in lines), width, opacity))

    def patch(self, outline, opacity=0.35):
        self._mark(path(self._curve(loop(outline)), "#fff", fill_opacity=opacity, stroke="#fff",
                        stroke_width=1.8 * self.weight, stroke_opacity=0.7))

    def hollow(self, outline):
        """An opening: a maw, an eye socket."""
        self._paint += path(self._curve(loop(outline)), grey(0.03), stroke="#fff", stroke_width=2.8 * self.weight)

    def bands(self, xs, bow=14, reach=130, **style):
        self.marks(*([complex(x + bow, -reach), complex(x, 0), complex(x + bow, reach)] for x in xs), **style)

    def rings(self, spine, count, reach=60, **style):
        """Lines across a long body."""
        for t in spread(0.04, 0.96, count):
            bow = spine.heading(t) * reach / 3
            self.marks([spine.beside(t, -reach) + bow, spine.at(t), spine.beside(t, reach) + bow], **style)

    def gills(self, centre, count, reach):
        slits = (line([complex(5, i - reach), 0, complex(4, reach - i)]).placed(centre - 11 * i) for i in range(count))
        self.marks(*slits, opacity=0.85)

    def scales(self, left, right, size):
        ys = [point.imag for point in self._skin[0]]
        arcs = ""
        for column, x in enumerate(range(left, right, int(size * 0.75))):
            for y in range(int(min(ys)) - size * (column % 2) // 2, int(max(ys)), size):
                arcs += f"M{x},{y}q{-size * 0.8:g},{size / 2:g} 0,{size}"
        fade = self.picture.linear(("#fff", 0.12), ("#fff", 0.5), direction=(0, 0, 1, 0))
        self._mark(stroke(arcs, fade, 1.8 * self.weight))

    def spots(self, count, radius, opacity=0.75, area=None):
        """Scatters spots that keep apart, over the last shape or within the two corners of `area`."""
        low, high = area or bounds([self._point(point) for point in self._skin[0]])
        placed = []
        for _ in range(count * 8):
            point = complex(self.chance.uniform(low.real, high.real), self.chance.uniform(low.imag, high.imag))
            if len(placed) < count and all(abs(point - other) > radius * 3 for other in placed):
                placed.append(point)
        dots = "".join(circle(self._point(point), radius * self.chance.uniform(0.5, 1.1)) for point in placed)
        self._mark(group(dots, fill="#fff", opacity=opacity))

    # Lights and the face

    def strokes(self, *lines, width=3, opacity=0.95):
        curves = [self._curve(line(each)) for each in lines]
        self.extent += [point for curve in curves for point in curve.samples]
        self._paint += self._lines(curves, width, opacity)

    def light(self, centre, radius):
        centre = self._point(centre)
        self.extent += oval(centre, radius * 2).knots
        self._paint += self.picture.glow(centre, radius * 3.4, opacity=0.8) + circle(centre, radius, "#fff")

    def lights(self, along, count, radius=3.5):
        along = line(along)
        for t in spread(0, 1, count):
            self.light(along.at(t), radius)

    def star(self, centre, radius):
        self.light(centre, radius * 0.26)
        self.extent += oval(self._point(centre), radius).knots
        self._paint += twinkle(self._point(centre), radius)

    def eye(self, centre, radius, brow=False):
        centre = self._point(centre)
        pupil = centre + radius * 0.14
        self._paint += self.picture.glow(centre, radius * 2.2, opacity=0.4) + circle(centre, radius, "#fff")
        self._pupils += (circle(pupil, radius * 0.66, "#181818", opacity=0.9)
                         + circle(pupil + polar(radius * 0.32, -55), radius * 0.22, "#fff"))
        if brow:
            ends = (centre + radius * (-1.5 - 1.3j), centre + radius * (1.6 - 0.2j))
            self._pupils += path(tube(ends, (radius * 0.1, radius * 0.36, radius * 0.12)), "#fff")

    def finish(self, colour="#fff"):
        """The painting turned into light, with a faint halo."""
        p = self.picture
        low, high = bounds(self.extent)
        frame = dict(x=round(low.real - HALO * 4), y=round(low.imag - HALO * 4),
                     width=round((high - low).real + HALO * 8), height=round((high - low).imag + HALO * 8))
        mask = p.define("mask", self._paint, maskUnits="userSpaceOnUse", **frame)
        halo = p.define("filter", tag("feGaussianBlur", stdDeviation=HALO)
                        + tag("feComponentTransfer", tag("feFuncA", type="linear", slope=0.55))
                        + tag("feMerge", tag("feMergeNode") + tag("feMergeNode", **{"in": "SourceGraphic"})),
                        filterUnits="userSpaceOnUse", **frame)
        return group(tag("rect", fill=colour, mask=mask, **frame), filter=halo) + self._pupils


def bounds(points):
    """The top left and bottom right corners around some points."""
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return complex(min(xs), min(ys)), complex(max(xs), max(ys))
