"""A thin writer of SVG. Elements are plain strings, so they join with +."""

from geometry import xy


def _attribute(key, value):
    if isinstance(value, float):
        value = f"{round(value, 3 if abs(value) < 4 else 1) + 0:g}"
    return f' {key.replace("_", "-")}="{value}"'


def tag(name, content="", **attributes):
    """An element; stroke_width=2 is written stroke-width="2"."""
    text = "".join(_attribute(key, value) for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>\n{content}</{name}>\n" if content else f"<{name}{text}/>\n"


def group(content, **attributes):
    return tag("g", content, **attributes)


def path(outline, fill=None, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def stroke(outline, colour, width, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def circle(centre, radius, fill=None, **attributes):
    return tag("circle", cx=centre.real, cy=centre.imag, r=radius, fill=fill, **attributes)


def ellipse(centre, width, height, fill=None, **attributes):
    return tag("ellipse", cx=centre.real, cy=centre.imag, rx=width, ry=height, fill=fill, **attributes)


def box(x, y, width, height, radius=0, fill=None, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def place(content, at=0j, scale=1, degrees=0, **attributes):
    return group(content, transform=f"translate({xy(at)}) rotate({degrees:.4g}) scale({scale:.4g})", **attributes)


def mirrored(content):
    """The content and its mirror image across x = 0."""
    return content + group(content, transform="scale(-1 1)")


class Picture:
    """One SVG file, with the origin in its middle. Paints, filters and clips are declared on first use."""

    def __init__(self, width, height=None, border=None):
        self.resize(width, height or width)
        self.border = border and " ".join(map(str, border))  # a nine-slice's left, top, right and bottom
        self.content = ""
        self._definitions = {}

    def resize(self, width, height):
        self.width, self.height = width, height
        self.corner = complex(-width / 2, -height / 2)

    def add(self, *elements):
        self.content += "".join(elements)
        return self

    def define(self, name, content, **attributes):
        key = (name, content, tuple(attributes.items()))
        return f"url(#{self._definitions.setdefault(key, f'd{len(self._definitions)}')})"

    def linear(self, *stops, direction=(0, 0, 0, 1), **attributes):
        """A stop is a colour, (colour, opacity) or (colour, opacity, offset). Top to bottom unless told otherwise."""
        ends = dict(zip(("x1", "y1", "x2", "y2"), direction))
        return self.define("linearGradient", _stops(stops), **ends, **attributes)

    def radial(self, *stops, **attributes):
        return self.define("radialGradient", _stops(stops), **attributes)

    def blur(self, deviation):
        return self.define("filter", tag("feGaussianBlur", stdDeviation=deviation),
                           x="-100%", y="-100%", width="300%", height="300%")

    def clip(self, outline):
        return self.define("clipPath", path(outline))

    def glow(self, centre, radius, colour="#fff", opacity=1):
        paint = self.radial((colour, 1, 0), (colour, 0.55, 0.25), (colour, 0.2, 0.55), (colour, 0.04, 0.85),
                            (colour, 0, 1))
        return circle(centre, radius, paint, opacity=opacity)

    def __str__(self):
        definitions = "".join(tag(name, content, id=identifier, **dict(attributes))
                              for (name, content, attributes), identifier in self._definitions.items())
        return tag("svg", (tag("defs", definitions) if definitions else "") + self.content,
                   xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                   viewBox=f"{self.corner.real:g} {self.corner.imag:g} {self.width} {self.height}",
                   data_border=self.border, stroke_linecap="round", stroke_linejoin="round")


def painted(draw, width, height=None):
    """A picture of what `draw(picture)` returns."""
    picture = Picture(width, height)
    return picture.add(draw(picture))


def _stops(stops):
    text = ""
    for i, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else stop
        colour, opacity, offset = stop + (None, None, i / (len(stops) - 1))[len(stop):]
        text += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return text
