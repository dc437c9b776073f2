"""The resources, in colour. Each is drawn about the origin within a radius of 60, and scaled where it is used."""

import math

from effects import twinkle
from geometry import arc, around, line, polar, polygon, spread, star
from palette import AQUA, AZURE, GOLD, LIME, NIGHT, ROSE, VIOLET, WHITE
from svg import circle, ellipse, group, path, stroke


def sheen(p, hue):
    return p.linear(hue.light, (hue.main, 1, 0.4), hue.shade, direction=(0.2, 0, 0.7, 1))


def orb(p, centre, radius, hue):
    paint = p.radial(hue.light, (hue.main, 1, 0.45), hue.shade, cx=0.38, cy=0.3, r=0.75)
    return (circle(centre, radius, paint, stroke=hue.deep, stroke_width=radius * 0.06, stroke_opacity=0.5)
            + stroke(arc(centre, radius * 0.82, 25, 95), hue.light, radius * 0.07, opacity=0.6))


def coin(p, hue, radius=54):
    return (circle(0j, radius, sheen(p, hue), stroke=hue.deep, stroke_width=3)
            + circle(0j, radius * 0.8, p.linear(hue.deep, hue.shade), stroke=hue.light, stroke_width=1.5))


def doubloon(p):
    return coin(p, GOLD) + circle(0j, 38, sheen(p, GOLD)) + path(star(1j, 26, 12), GOLD.shade)


def energy(p):
    """A drop of living light."""
    drop = "M0,-58C12,-36 42,-14 42,16A42,41 0 0 1 -42,16C-42,-14 -12,-36 0,-58Z"
    paint = p.radial(GOLD.light, (GOLD.main, 1, 0.5), GOLD.shade, cx=0.5, cy=0.66, r=0.62)
    return (path(drop, paint, stroke=GOLD.deep, stroke_width=3, stroke_opacity=0.7)
            + path("M7,-16L-18,20H-3L-7,46L19,9H3Z", WHITE, stroke=GOLD.shade, stroke_width=2.5)
            + stroke("M-30,8Q-28,-8 -14,-23", WHITE, 5, opacity=0.75))


def gem(p, hue=ROSE):
    outline = "M-30,-42H30L56,-10L0,54L-56,-10Z"
    facets = (("M-30,-42L-24,-10H-56Z", hue.light, 0.55), ("M0,-42L24,-10H-24Z", hue.light, 0.9),
              ("M30,-42L56,-10H24Z", hue.shade, 0.55), ("M-24,-10H24L0,54Z", hue.main, 0.9),
              ("M24,-10H56L0,54Z", hue.deep, 0.45), ("M-56,-10H-24L0,54Z", hue.shade, 0.6))
    return (path(outline, sheen(p, hue), stroke=hue.deep, stroke_width=4)
            + "".join(path(facet, colour, opacity=opacity) for facet, colour, opacity in facets)
            + stroke("M-54,-10H54M-24,-10L0,51L24,-10", hue.light, 1.5, opacity=0.7) + twinkle(-27 - 33j, 17))


def permacoin(p):
    return (coin(p, VIOLET) + p.glow(0j, 42, VIOLET.main) + twinkle(0j, 23, VIOLET.main, degrees=45) + twinkle(0j, 38)
            + stroke(arc(0j, 49, 200, 250), WHITE, 3, opacity=0.9))


def dna(p):
    def strand(side):
        return line([complex(side * 24 * math.sin(y / 21), y) for y in spread(-52, 52, 15)])

    rungs = "".join(f"M{-24 * math.sin(y / 21):.1f},{y}H{24 * math.sin(y / 21):.1f}"
                    for y in (-45, -32, -19, 19, 32, 45))
    helix = stroke(rungs, LIME.deep, 9) + stroke(rungs, LIME.light, 5)
    for side, hue in ((1, AQUA), (-1, LIME)):
        helix += stroke(strand(side), hue.deep, 16) + stroke(strand(side), p.linear(hue.main, hue.main, hue.shade), 11)
        helix += stroke(strand(side), hue.light, 2.5, opacity=0.7, transform="translate(-1.5 -1.5)")
    return group(helix, transform="rotate(35) scale(.96)")


def size(p):
    arrows = "M6,-28H28V-6M28,-28L-28,28M-6,28H-28V6"
    return orb(p, 0j, 54, AZURE) + group(stroke(arrows, AZURE.deep, 14, opacity=0.55) + stroke(arrows, WHITE, 9),
                                         transform="scale(.88)")


def clock(p, hue=AQUA):
    ticks = "".join(str(line([polar(33, a), polar(37, a)])) for a in around(12))
    return (circle(0j, 54, sheen(p, hue), stroke=hue.deep, stroke_width=3)
            + circle(0j, 43, p.radial((hue.deep, 1, 0.3), NIGHT), stroke=hue.light, stroke_width=1.5)
            + stroke(ticks, hue.main, 2.5) + ellipse(-8 - 20j, 26, 16, WHITE, opacity=0.08))


def time_skip(p):
    return clock(p) + path("M-20,-15L0,0L-20,15ZM4,-15L24,0L4,15Z", WHITE, stroke=WHITE, stroke_width=5)


def experience(p, hue=GOLD):
    """A faceted star."""
    centre = 5j
    facets = "".join(path(polygon([centre, centre + polar(54, a), centre + polar(29, a + 36)]), hue.shade, opacity=0.6)
                     for a in around(5, -90))
    outline = star(centre, 54, 29)
    return stroke(outline, hue.deep, 11) + path(outline, sheen(p, hue), stroke=hue.main, stroke_width=5) + facets
