"""Lights and particles, white so that they can be tinted."""

from geometry import arc, around, polar, polygon
from palette import WHITE
from svg import circle, ellipse, group, painted, path, place, stroke


def twinkle(centre, radius, colour=WHITE, opacity=None, degrees=0):
    """A four-pointed star with hollow sides."""
    outline = "M0,-10Q1.2,-1.2 10,0Q1.2,1.2 0,10Q-1.2,1.2 -10,0Q-1.2,-1.2 0,-10Z"
    return place(path(outline, colour), centre, radius / 10, degrees, opacity=opacity)


def bubble(picture, centre, radius, colour=WHITE):
    skin = picture.radial((colour, 0.03, 0.5), (colour, 0.14, 0.8), (colour, 0.5, 1))
    return (circle(centre, radius, skin, stroke=colour, stroke_width=min(radius * 0.05, 6), stroke_opacity=0.8)
            + stroke(arc(centre, max(radius * 0.7, radius - 24), 200, 250), WHITE, min(radius * 0.14, 9), opacity=0.8)
            + stroke(arc(centre, max(radius * 0.78, radius - 20), 20, 70), WHITE, min(radius * 0.06, 5), opacity=0.4))


def rays(picture, radius, count, colour=WHITE, width=0.25):
    """Beams about the origin, long and short by turns; `width` is the share of each gap that a beam takes."""
    beams = ""
    for i, angle in enumerate(around(count)):
        half = 360 / count * width * (0.6 if i % 2 else 1.2)
        paint = picture.radial((colour, 0.9), (colour, 0.35), (colour, 0), gradientUnits="userSpaceOnUse", cx=0, cy=0,
                               r=radius * (0.75 if i % 2 else 1))
        beams += path(polygon([0j, polar(radius, angle - half), polar(radius, angle + half)]), paint)
    return group(beams, filter=picture.blur(radius / 150))


def _glow(p):
    return p.glow(0j, p.width / 2)


def _ring(p):
    return circle(0j, 108, "none", stroke=WHITE, stroke_width=12, opacity=0.6, filter=p.blur(6)) + circle(
        0j, 108, "none", stroke=WHITE, stroke_width=7)


def _ripple(p):
    crests = ((0, 0.3), (0.25, 0.46), (0, 0.5), (0.05, 0.6), (0.5, 0.72), (0, 0.76), (0.2, 0.86), (1, 0.94), (0, 1))
    return circle(0j, 127, p.radial(*((WHITE, opacity, offset) for opacity, offset in crests)))


def _spark(p):
    return p.glow(0j, 44, opacity=0.7) + twinkle(0j, 62)


def _mote(p):
    return p.glow(0j, 32) + circle(0j, 8, WHITE, filter=p.blur(1.5))


def _flash(p):
    streak = p.radial((WHITE, 1), (WHITE, 0.3), (WHITE, 0))
    return p.glow(0j, 220) + p.glow(0j, 130) + ellipse(0j, 254, 14, streak) + ellipse(0j, 10, 190, streak)


def _star_base(p):
    return p.glow(0j, 126, opacity=0.8) + twinkle(0j, 66, opacity=0.85, degrees=45) + twinkle(0j, 112) + p.glow(0j, 50)


def _star_shine(p):
    return rays(p, 126, 16, width=0.16) + p.glow(0j, 90, opacity=0.6)


def pictures():
    for name, size, draw in (
        ("Glow", (256,), _glow), ("Ring", (256,), _ring), ("Ripple", (256,), _ripple), ("Spark", (128,), _spark),
        ("Bubble", (128,), lambda p: bubble(p, 0j, 58)), ("Mote", (64,), _mote), ("Flash", (512,), _flash),
        ("Rays", (512,), lambda p: rays(p, 254, 20)),
        ("StarBase", (256,), _star_base), ("StarShine", (256,), _star_shine),
    ):
        yield f"Effects/{name}", painted(draw, *size)
