"""Whole scenes: the prestige map, the event's banner and the announcement slides."""

from random import Random

from creatures import portrait
from effects import bubble, twinkle
from geometry import Curve, around, line, polar, polygon, spread
from palette import AQUA, AZURE, EMBER, GOLD, NIGHT, ROSE, VIOLET, WHITE
from props import frond, pumpkin, starfield
from svg import box, circle, group, painted, path, place, stroke

# Creature, place, size and tilt.
CONSTELLATIONS = ((55, 0j, 620, -14), (28, -470 - 660j, 340, -50), (10, 40 - 700j, 300, 8), (51, 480 - 560j, 400, -24),
                  (9, -540 - 130j, 270, -70), (26, 540 + 190j, 300, -30), (21, -460 + 440j, 320, -40),
                  (52, 20 + 700j, 380, -80), (27, 500 + 720j, 360, -24))


def water(p, hue, content, rounding=0):
    """A view under water that fills the picture: shafts of light, motes, `content`, and kelp in front."""
    width, height = p.width, p.height
    frame = (-width / 2, -height / 2, width, height, rounding)
    chance = Random(width)
    shafts = "".join(path(polygon([complex(x, -height / 2), complex(x + width / 22, -height / 2),
                                   complex(x * 1.5 + width / 7, height / 2), complex(x * 1.5, height / 2)]),
                          p.linear((hue.light, chance.uniform(0.1, 0.28)), (hue.light, 0)))
                     for x in spread(-width * 0.4, width * 0.3, 5))
    kelp = "".join(frond(complex(side * width * chance.uniform(0.3, 0.5), height * 0.54),
                         height * chance.uniform(0.25, 0.6),
                         colour, chance.uniform(-30, 30), 0.8) for colour in (hue.deep, NIGHT) for side in (-1, 1) * 4)
    view = (box(*frame, p.radial(hue.shade, (hue.deep, 1, 0.55), NIGHT, cy=0, r=1.15))
            + group(shafts, filter=p.blur(7)) + starfield(width, height, 50, 2, hue.light) + kelp + content)
    return group(view, clip_path=p.define("clipPath", box(*frame)))


def _prestige_map(p):
    """A chart of the sky, to lie over the star field. It fades out towards its edges."""
    chance = Random(3)
    clouds = "".join(p.glow(complex(chance.uniform(-330, 330), y), chance.uniform(300, 410), hue.shade, 0.4)
                     for y, hue in zip(spread(-580, 580, 8), (VIOLET, ROSE, AZURE, VIOLET, AQUA, VIOLET, ROSE, AZURE)))
    grid = "".join(circle(0j, radius) for radius in (370, 384, 730))
    grid += path("".join(str(line([polar(370, angle), polar(384 if i % 6 else 730, angle)]))
                         for i, angle in enumerate(around(72))))
    figures = ""
    for identifier, at, size, tilt in CONSTELLATIONS:
        figures += group(portrait(p, identifier, size, at, VIOLET.light, tilt, 0.8), opacity=0.6 if at == 0 else 0.36)
        if at:
            points = [at + complex(x, chance.uniform(-0.2, 0.2)) * polar(size, tilt if identifier != 10 else 90)
                      for x in spread(-0.44, 0.44, 5)]
            figures += stroke(Curve(points, corners=range(5)), GOLD.light, 1.5, opacity=0.7)
            figures += "".join(p.glow(point, 20, GOLD.light, 0.7) + twinkle(point, chance.uniform(7, 15))
                               for point in points)
    return (clouds + group(grid, fill="none", stroke=VIOLET.light, stroke_width=1.2, opacity=0.22)
            + starfield(p.width, p.height, 420) + figures)


def _halloween_icon(p):
    return p.glow(0j, 190, VIOLET.main, 0.8) + place(pumpkin(p), 10j, 1.3)


def _halloween_banner(p):
    return water(p, VIOLET, p.glow(240j, 420, EMBER.shade, 0.8) + group(
        portrait(p, 114, 300, -10j, VIOLET.main, -4, 1) + portrait(p, 104, 110, -230 - 110j, VIOLET.main, 8)
        + portrait(p, 108, 130, 250 - 120j, VIOLET.main, -8), opacity=0.6), 40)


def _halloween_overlay(p):
    return (p.glow(-390 + 50j, 130, EMBER.main) + place(pumpkin(p), -390 + 66j, 0.86, -8)
            + place(pumpkin(p), -256 + 122j, 0.42, 10)
            + portrait(p, 103, 190, 420 + 0j, WHITE, -104) + portrait(p, 106, 130, 270 + 70j, EMBER.light, -70)
            + portrait(p, 100, 100, -440 - 110j, EMBER.light, -20))


def _slide(hue, *cast):
    """The first of the cast is the hero."""
    def draw(p):
        creatures = "".join(portrait(p, identifier, size, at, hue.light if i else GOLD.light, tilt, 1.3 if i else 1)
                            for i, (identifier, at, size, tilt) in enumerate(cast))
        return water(p, hue, creatures + bubble(p, 330 - 190j, 20) + bubble(p, 300 - 240j, 11), 48)
    return draw


SLIDES = (
    _slide(AQUA, (11, -80 + 0j, 380, -10), (7, 220 - 60j, 120, -20), (3, 200 + 110j, 90, 10), (1, 330 + 30j, 70, -10)),
    _slide(AZURE, (47, 130 - 50j, 480, -16), (26, -170 + 70j, 220, -20), (8, -330 + 160j, 100, -20)),
    _slide(VIOLET, (55, 0j, 560, -12), (9, -330 - 170j, 120, -80), (4, 320 + 150j, 110, -60)),
)


def pictures():
    yield "Prestige/Map", painted(_prestige_map, 1500, 2000)
    yield "Events/HalloweenIcon", painted(_halloween_icon, 384)
    yield "Events/HalloweenBanner", painted(_halloween_banner, 1080, 360)
    yield "Events/HalloweenOverlay", painted(_halloween_overlay, 1080, 360)
    for number, draw in enumerate(SLIDES, 1):
        yield f"Slides/{number}", painted(draw, 900, 600)
