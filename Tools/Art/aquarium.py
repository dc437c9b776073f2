"""What grows on the sea floor, and the marker of a creature that is out of sight.

A plant lies on its side with its root at the right, where a creature has its head, so that the two sway alike.
"""

import random

from geometry import polar, polygon, spread, tube, wave
from svg import Picture, circle, group, path, stroke

WHITE = "#fff"


def _blade(spine, widths):
    return path(tube(spine, widths), WHITE, fill_opacity=0.3, stroke=WHITE, stroke_width=1.6, stroke_opacity=0.7)


def _kelp(p, chance):
    stem = wave(p.width / 2, 110 - p.width / 2, 12, 1.5)
    leaves = ""
    for i, t in enumerate(spread(0.08, 1, 19)):
        root = stem.at(t)
        reach = polar(chance.uniform(85, 115) * (1.05 - 0.3 * t), 180 + (-1) ** i * chance.uniform(20, 32))
        leaves += _blade(wave(root, root + reach, 5, 1, i / 2), (1, 10, 11, 6, 0.5)) + circle(root, 3.5, WHITE)
    return stroke(stem, WHITE, 3, opacity=0.8) + leaves


def _grass(p, chance):
    return "".join(
        _blade(wave(complex(p.width / 2, side * 16), complex(chance.uniform(-p.width * 0.47, 0), side * 70), 11, 1.2,
                    chance.uniform(0, 6)), (3, 6, 5, 0.5))
        for side in spread(-1, 1, 9))


def _coral(p, chance):
    def branch(root, angle, length, depth):
        tip = root + polar(length, angle)
        twig = stroke(wave(root, tip, length * 0.08, 0.5, chance.uniform(0, 6)), WHITE, 1.5 + depth * 1.4)
        if depth == 0:
            return twig + p.glow(tip, 10, opacity=0.8)
        return twig + "".join(branch(tip, angle + side * chance.uniform(14, 28), length * chance.uniform(0.68, 0.88),
                                     depth - 1) for side in (-1, 1))

    return group(branch(p.width / 2, 180, 72, 5), opacity=0.7)


def _lanterns(p, chance):
    stalks = ""
    for side in spread(-1, 1, 6):
        tip = complex(chance.uniform(50 - p.width / 2, 70), side * 58)
        stalk = wave(complex(p.width / 2, side * 10), tip, 9, 1, chance.choice((0, 0.5)))
        stalks += stroke(stalk, WHITE, 2.2, opacity=0.55) + p.glow(stalk.at(1), 30) + circle(stalk.at(1), 6.5, WHITE)
    return stalks


def _marker(p, _):
    """Its point is at the left, towards the creature, while its right side faces the water."""
    return (p.glow(0j, 126, opacity=0.35) + circle(0j, 84, "#041a26", fill_opacity=0.75, stroke=WHITE, stroke_width=6)
            + path(polygon([-122, -92 + 22j, -92 - 22j]), WHITE, stroke=WHITE, stroke_width=6))


def pictures():
    for name, size, draw in (("Kelp", (768, 160), _kelp), ("Grass", (384, 192), _grass), ("Coral", (288, 384), _coral),
                             ("Lanterns", (384, 208), _lanterns), ("Marker", (256,), _marker)):
        picture = Picture(*size)
        yield f"Aquarium/{name}", picture.add(draw(picture, random.Random(name)))
