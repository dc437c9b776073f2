"""The shop's goods: six packs of gems, each richer than the last, and the bundles."""

import chests
import resources
from creatures import portrait
from effects import bubble
from geometry import polar, spread, wave
from icons import glyph
from lettering import letters
from palette import AQUA, AZURE, EMBER, GOLD, LIME, NIGHT, ROSE, VIOLET, WHITE
from props import clam, gems, gift, glints, globe, heap, meteor, pumpkin, solid, starfield
from resources import gem
from svg import group, painted, place, stroke


def _jar(p):
    body = "M-58,-70C-50,-40 -112,-30 -112,40C-112,100 -64,124 -44,140H44C64,124 112,100 112,40C112,-30 50,-40 58,-70Z"
    pattern = (stroke(wave(-170 + 40j, 170 + 40j, 11, 6), GOLD.main, 7)
               + stroke("M-120,8Q0,24 120,8M-120,66Q0,84 120,66", GOLD.main, 4))
    return (stroke("M-60,-52C-140,-80 -146,0 -106,10M60,-52C140,-80 146,0 106,10", AQUA.shade, 14)
            + gems(p, 3, 62, -72j) + solid(p, body, AQUA) + group(pattern, clip_path=p.clip(body))
            + solid(p, "M-76,-88H76Q86,-76 74,-62H-74Q-86,-76 -76,-88Z", GOLD))


def _gem_chest(p, name):
    return chests.opened(p, chests.CHESTS[name], (lambda: gem(p),))


PACKS = (
    lambda p: place(gem(p), 52 + 40j, 0.9, 18) + place(gem(p), -24 + 4j, 1.45, -12),
    lambda p: gems(p, 3, 108, 104j),
    lambda p: place(clam(p, gems(p, 3, 66, 68j)), 6j, 1.22),
    lambda p: place(_jar(p), 6j, 0.98) + gems(p, 2, 58, -104 + 156j) + gems(p, 1, 62, 110 + 154j),
    lambda p: place(_gem_chest(p, "Silver"), 0j, 0.7) + gems(p, 2, 58, 118 + 152j),
    lambda p: place(_gem_chest(p, "Gold"), -14j, 0.76) + gems(p, 3, 56, -112 + 168j) + gems(p, 3, 56, 112 + 168j)
    + gems(p, 1, 70, 174j),
)


def _starter(p):
    return (portrait(p, 11, 200, 70 - 140j, AQUA.light, -24) + place(gift(p, AQUA), -10 + 64j, 1.05)
            + gems(p, 2, 70, 136 + 212j) + place(resources.energy(p), -150 + 150j, 1.05, -12)
            + bubble(p, -110 - 130j, 24) + bubble(p, -70 - 186j, 14))


def _no_adverts(p):
    ban = "M-88,-88L88,88M0,-126A126,126 0 1 0 0,126A126,126 0 1 0 0,-126"
    return globe(p, 196, AQUA, place(glyph("Advert"), 0j, 1.5) + stroke(ban, ROSE.deep, 28)
                 + stroke(ban, ROSE.main, 19))


def _daily(p):
    days = "".join(place(gem(p), 30j + polar(196, angle), 0.5, angle + 90) for angle in spread(-180, 0, 7))
    pearl = resources.orb(p, 6j, 58, GOLD) + letters("7", 2 + 2j, 56, WHITE, GOLD.deep)
    return days + place(clam(p, pearl, AZURE), 62j, 1.35)


def _growth(p):
    school = "".join(portrait(p, identifier, size, at, LIME.light, -32) for identifier, size, at in
                     ((7, 80, -116 + 76j), (8, 90, -96 - 56j), (24, 260, 30 - 6j)))
    return (globe(p, 196, LIME, school) + place(resources.energy(p), 60 + 160j, 1.2)
            + letters("x2", 164 + 170j, 66, WHITE, GOLD.deep))


def _ascend(p):
    sky = (starfield(260, 260, 50) + meteor(p, 124 + 10j, 60, 20, VIOLET)
           + portrait(p, 28, 250, -14 - 10j, VIOLET.light, -56))
    return globe(p, 196, VIOLET, sky) + heap(resources.permacoin(p), 2, 104, 126 + 226j)


def _abyss(p):
    return (globe(p, 196, AZURE._replace(shade=AZURE.deep, deep=NIGHT), starfield(260, 260, 30, 4)
                  + p.glow(112 - 54j, 84, GOLD.main) + portrait(p, 36, 290, 0j, AZURE.light, 0))
            + place(chests.closed(p, chests.CHESTS["Silver"]), 140 + 160j, 0.38))


def _legend(p):
    return (globe(p, 196, EMBER, portrait(p, 54, 320, -10j, GOLD.light, -10))
            + place(chests.closed(p, chests.CHESTS["Gold"]), 140 + 160j, 0.38) + gems(p, 2, 66, -132 + 224j))


def _halloween(p):
    return (portrait(p, 103, 170, -120 - 140j, VIOLET.light, -100) + portrait(p, 106, 150, 136 - 146j, EMBER.light, -66)
            + place(pumpkin(p), 50j, 1.36) + gems(p, 2, 68, 150 + 222j) + place(resources.dna(p), -160 + 170j, 1))


BUNDLES = {
    "Starter": (_starter, AQUA),
    "NoAdverts": (_no_adverts, AQUA),
    "Daily": (_daily, AZURE),
    "Growth": (_growth, LIME),
    "Ascend": (_ascend, VIOLET),
    "Abyss": (_abyss, AZURE),
    "Legend": (_legend, GOLD),
    "Halloween": (_halloween, VIOLET),
}


def pictures():
    for i, draw in enumerate(PACKS):
        yield f"Packs/{i + 1}", painted(lambda p: p.glow(0j, 140 + 10 * i, ROSE.main, 0.7) + draw(p)
                                        + glints(120 + 10 * i, 3 + i, i), 384)
    for name, (draw, hue) in BUNDLES.items():
        yield f"Bundles/{name}", painted(lambda p: p.glow(0j, 254, hue.main, 0.8) + glints(236, 5, len(name))
                                         + draw(p), 512)
