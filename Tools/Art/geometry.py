"""Points and curves. A point is a complex number, x + yj, with y running down as in SVG."""

import cmath
import math


def polar(radius, degrees):
    return cmath.rect(radius, math.radians(degrees))


def unit(vector):
    return vector / abs(vector) if vector else 1


def lerp(a, b, t):
    return a + (b - a) * t


def spread(start, end, count):
    """`count` evenly spaced values, both ends included."""
    return [lerp(start, end, i / max(count - 1, 1)) for i in range(count)]


def around(count, start=0):
    """`count` angles that share the full circle."""
    return [start + 360 * i / count for i in range(count)]


def ramp(values, t):
    """Reads a list of evenly spaced values as a smooth function of t in [0, 1]."""
    position = min(max(t, 0), 1) * (len(values) - 1)
    i = min(int(position), len(values) - 2)
    a, b, c, d = (values[min(max(i + k, 0), len(values) - 1)] for k in (-1, 0, 1, 2))
    u = position - i
    return b + u * (c - a + u * (2 * a - 5 * b + 4 * c - d + u * (3 * (b - c) + d - a))) / 2


def number(value):
    return f"{round(value, 1) + 0:g}"


def xy(point):
    return f"{number(point.real)},{number(point.imag)}"


class Curve:
    """A smooth curve through knots. Written as text, "0,0 10,5! 20,0", a knot marked "!" is a corner."""

    def __init__(self, knots, closed=False, corners=()):
        if isinstance(knots, str):
            words = knots.split()
            corners = [i for i, word in enumerate(words) if word.endswith("!")]
            knots = [complex(*map(float, word.rstrip("!").split(","))) for word in words]
        self.knots = [complex(knot) for knot in knots]
        self.closed = closed
        self.corners = set(corners)
        self.segments = self._fit()
        self.samples = [_bezier(segment, i / 12) for segment in self.segments for i in range(12)]
        self.samples.append(self.segments[-1][3])
        self.distances = [0]
        for a, b in zip(self.samples, self.samples[1:]):
            self.distances.append(self.distances[-1] + abs(b - a))

    def _fit(self):
        knots, count = self.knots, len(self.knots)

        def heading(i):
            if i % count in self.corners or (not self.closed and i in (0, count - 1)):
                return None
            here = knots[i % count]
            return unit(unit(here - knots[i - 1]) + unit(knots[(i + 1) % count] - here))

        segments = []
        for i in range(count if self.closed else count - 1):
            a, b = knots[i], knots[(i + 1) % count]
            chord, leave, arrive = unit(b - a), heading(i), heading(i + 1)
            # Beside a corner the segment mirrors its other end, which makes it an even arc.
            if leave is None:
                leave = chord if arrive is None else chord * chord / arrive
            if arrive is None:
                arrive = chord * chord / leave
            reach = abs(b - a) * 0.35
            segments.append((a, a + leave * reach, b - arrive * reach, b))
        return segments

    @property
    def length(self):
        return self.distances[-1]

    def at(self, t):
        """The point at the fraction t of the length."""
        goal = min(max(t, 0), 1) * self.length
        i = next(i for i in range(1, len(self.distances)) if self.distances[i] >= goal)
        step = self.distances[i] - self.distances[i - 1]
        return lerp(self.samples[i - 1], self.samples[i], (goal - self.distances[i - 1]) / step if step else 0)

    def heading(self, t):
        return unit(self.at(t + 0.01) - self.at(t - 0.01))

    def beside(self, t, distance):
        """A point off the curve: below it for a positive distance, where the curve runs to the right."""
        return self.at(t) + self.heading(t) * 1j * distance

    def mapped(self, function):
        return Curve(map(function, self.knots), self.closed, self.corners)

    def flipped(self):
        """The mirror image across y = 0."""
        return self.mapped(complex.conjugate)

    def placed(self, origin, scale=1, degrees=0):
        return self.mapped(lambda point: origin + point * polar(scale, degrees))

    def __str__(self):
        pieces = " ".join(f"{xy(b)} {xy(c)} {xy(d)}" for _, b, c, d in self.segments)
        return f"M{xy(self.knots[0])}C{pieces}" + ("Z" if self.closed else "")


def _bezier(segment, t):
    a, b, c, d = segment
    s = 1 - t
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d


def line(knots):
    return knots if isinstance(knots, Curve) else Curve(knots)


def loop(knots):
    return knots if isinstance(knots, Curve) else Curve(knots, closed=True)


def polygon(points):
    points = list(points)
    return Curve(points, True, range(len(points)))


def symmetric(half):
    """A closed curve from its upper half, which starts and ends on y = 0."""
    half = line(half)
    last = len(half.knots) - 1
    lower = [point.conjugate() for point in reversed(half.knots[1:-1])]
    return Curve(half.knots + lower, True, half.corners | {2 * last - i for i in half.corners})


def oval(centre, width, height=None, degrees=0):
    """An ellipse with these half axes."""
    points = (polar(1, angle) for angle in around(8))
    return loop([complex(p.real * width, p.imag * (height or width)) for p in points]).placed(centre, 1, degrees)


def star(centre, outer, inner, points=5, start=-90):
    return polygon(centre + polar(inner if i % 2 else outer, a) for i, a in enumerate(around(points * 2, start)))


def tube(spine, widths, steps=None):
    """The outline of a limb along `spine`, whose half width runs through `widths`."""
    spine = line(spine)
    ts = spread(0, 1, steps or max(6, min(40, int(spine.length / 14))))
    sides = [[spine.beside(t, side * max(ramp(widths, t), 0.1)) for t in ts] for side in (-1, 1)]
    tip = spine.at(1) + spine.heading(1) * max(widths[-1], 0.5)
    root = spine.at(0) - spine.heading(0) * max(widths[0], 0.5)
    return loop(sides[0] + [tip] + sides[1][::-1] + [root])


def wave(start, end, height, turns, phase=0):
    """A line whose ripple grows from nothing at its start."""
    across = unit(end - start) * 1j * height
    return line([lerp(start, end, t) + across * min(1, t * 2.5) * math.sin((t * turns + phase) * math.tau)
                 for t in spread(0, 1, int(turns * 6) + 4)])


def spiral(centre, first_radius, last_radius, first_angle, last_angle):
    steps = int(abs(last_angle - first_angle) / 30) + 2
    return line([centre + polar(first_radius * (last_radius / first_radius) ** t, lerp(first_angle, last_angle, t))
                 for t in spread(0, 1, steps)])


def arc(centre, radius, first_angle, last_angle):
    return spiral(centre, radius, radius, first_angle, last_angle)
