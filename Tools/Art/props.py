"""Objects that several pictures share, each drawn about the origin."""

from random import Random

from effects import bubble, twinkle
from geometry import around, line, polar, spread, tube, wave
from palette import EMBER, GOLD, LIME, ROSE, SILVER, VIOLET, WHITE
from resources import gem, sheen
from svg import box, circle, ellipse, group, mirrored, path, place, stroke


def solid(p, outline, hue, edge=4):
    return path(outline, sheen(p, hue), stroke=hue.deep, stroke_width=edge)


def glints(radius, count, seed=0, size=16):
    """Sparkles scattered on a ring."""
    chance = Random(seed)
    return "".join(twinkle(polar(radius * chance.uniform(0.8, 1), angle + chance.uniform(-20, 20)),
                           size * chance.uniform(0.5, 1.2)) for angle in around(count, -50))


def heap(piece, rows, size, foot=0j):
    """A pyramid of pieces, each `size` across, that stands on `foot`."""
    chance = Random(rows)
    return "".join(place(piece, foot + complex(x, -size * (0.4 + 0.5 * (rows - 1 - row)) + chance.uniform(-4, 4)),
                         size / 112, chance.uniform(-24, 24))
                   for row in range(rows) for x in spread(-row * size * 0.38, row * size * 0.38, row + 1))


def gems(p, rows, size, foot=0j):
    return heap(gem(p), rows, size, foot)


def meteor(p, head, length, size, hue=GOLD):
    fade = p.linear((hue.main, 0), (hue.main, 0.5), (hue.light, 1), direction=(0, 0, 1, 0))
    tail = path(tube([-length, 0], (0.5, size * 0.2, size * 0.42)), fade)
    return place(tail, head, 1, 140) + p.glow(head, size * 1.7, hue.main) + twinkle(head, size)


def clam(p, content, hue=VIOLET):
    """An open shell, 240 across, with `content` lying in it."""
    ribs = "".join(place(solid(p, "M0,0L-21,-122A21,22 0 0 1 21,-122Z", hue, 3), 44j, 1 - abs(angle) / 600, angle)
                   for angle in sorted(spread(-68, 68, 9), key=lambda angle: -abs(angle)))
    grooves = "".join(str(line([complex(x, 62 - abs(x) / 7), complex(x * 0.6, 102 - abs(x) / 9)]))
                      for x in spread(-90, 90, 7))
    return (ribs + ellipse(40j, 118, 24, hue.deep, stroke=hue.light, stroke_width=3) + p.glow(4j, 96, WHITE, 0.8)
            + content + solid(p, "M-120,40Q0,84 120,40C112,84 60,104 0,104C-60,104 -112,84 -120,40Z", hue, 3)
            + stroke(grooves, hue.deep, 3, opacity=0.45))


def gift(p, hue, band=GOLD):
    """A wrapped box, 260 across."""
    bow = mirrored(solid(p, "M0,-72C20,-150 104,-146 92,-96C86,-72 40,-70 0,-72Z", band)
                   + path("M22,-80C40,-118 74,-120 70,-98C66,-84 44,-82 22,-80Z", band.deep, opacity=0.55))
    return (solid(p, "M-112,-20H112V112Q112,130 94,130H-94Q-112,130 -112,112Z", hue)
            + solid(p, "M-22,-20H22V130H-22Z", band) + box(-112, -14, 224, 16, fill=hue.deep, opacity=0.35) + bow
            + box(-130, -72, 260, 60, 12, sheen(p, hue), stroke=hue.deep, stroke_width=4)
            + solid(p, "M-26,-72Q0,-104 26,-72V-12H-26Z", band) + stroke("M-112,-58H-56", WHITE, 7, opacity=0.6))


def crown(p, hue, jewel=ROSE):
    """A crown, 120 across."""
    tips = (-52 - 24j, 52 - 24j, -42j)
    return (solid(p, "M-42,30L-52,-24L-24,0L0,-42L24,0L52,-24L42,30Z", hue, 3)
            + "".join(circle(tip, 8, sheen(p, hue), stroke=hue.deep, stroke_width=2.5) for tip in tips)
            + solid(p, "M-44,28H44Q50,37 44,46H-44Q-50,37 -44,28Z", hue, 3) + place(gem(p, jewel), 8j, 0.24))


def pumpkin(p):
    """A carved pumpkin, 260 across."""
    lobes = "".join(ellipse(complex(x, 12), width, height,
                            p.radial(EMBER.main, (EMBER.main, 1, 0.45), EMBER.shade, cy=0.35, r=0.65),
                            stroke=EMBER.deep, stroke_width=4)
                    for x, width, height in ((-72, 56, 88), (72, 56, 88), (-38, 56, 100), (38, 56, 100), (0, 46, 104)))
    face = ("M-78,-2L-48,-46L-22,-2ZM78,-2L48,-46L22,-2ZM0,4L12,24H-12Z"
            "M-88,30L-54,46L-40,34L-22,52H22L40,34L54,46L88,30Q70,82 26,90L14,76L0,92L-14,76L-26,90Q-70,82 -88,30Z")
    return (solid(p, "M-18,-80Q-14,-120 14,-136L34,-120Q14,-108 18,-80Z", LIME) + lobes + stroke(face, EMBER.deep, 10)
            + path(face, GOLD.main, filter=p.blur(9)) + path(face, p.linear(GOLD.light, GOLD.main)))


def globe(p, radius, hue, content):
    """A glass sphere full of water, with `content` inside."""
    water = p.radial((hue.shade, 1, 0), (hue.deep, 1, 0.75), "#06182a", cy=0.3, r=0.75)
    return circle(0j, radius, water) + content + bubble(p, 0j, radius, hue.light)


def ribbon(p, centre, width, hue):
    """A banner with folded ends, 60 high."""
    half = width / 2
    end = solid(p, f"M{half - 20},-16H{half + 34}L{half + 18},12L{half + 34},40H{half - 20}Z",
                hue._replace(light=hue.shade), 3)
    return place(mirrored(end) + box(-half, -30, width, 60, 12, p.linear(hue.shade, hue.deep), stroke=hue.light,
                                     stroke_width=3), centre)


def frond(root, height, colour, sway=0, opacity=1):
    """A blade of kelp."""
    blade = tube(wave(root, root + complex(sway, -height), height / 18, 1.4, sway / 50),
                 (height / 40, height / 24, height / 30, 1))
    return path(blade, colour, opacity=opacity)


def starfield(width, height, count, seed=0, colour=SILVER.light):
    chance = Random(seed)
    return group("".join(circle(complex(chance.uniform(-width, width), chance.uniform(-height, height)) / 2,
                                0.8 + 2.4 * chance.random() ** 3, opacity=round(chance.uniform(0.3, 1), 1))
                         for _ in range(count)), fill=colour)
