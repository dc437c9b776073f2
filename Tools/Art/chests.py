"""The three chests. Lid, base, closed and open pictures share one 512 square, so they stack in register."""

from collections import namedtuple
from random import Random

from effects import rays, twinkle
from geometry import polar, spread
from palette import AQUA, AZURE, BRONZE, GOLD, NIGHT, ROSE, SILVER, Hue
from resources import doubloon, gem, orb, permacoin, sheen
from svg import circle, ellipse, group, mirrored, painted, path, place, stroke

Chest = namedtuple("Chest", "metal wood jewel rank")

CHESTS = {
    "Bronze": Chest(BRONZE, Hue("#b9805a", "#86502f", "#5a311e", "#2e180f"), AQUA, 0),
    "Silver": Chest(SILVER, Hue("#6fb4dd", "#3a74ab", "#234677", "#11213f"), AZURE, 1),
    "Gold": Chest(GOLD, Hue("#c77be0", "#8a3cb4", "#54217e", "#290f45"), ROSE, 2),
}


def _metal(p, chest, outline):
    return path(outline, sheen(p, chest.metal), stroke=chest.metal.deep, stroke_width=5)


def _rivets(p, chest, points):
    return "".join(orb(p, point, 7, chest.metal) for point in points)


def _planks(p, chest, outline, heights):
    wood = chest.wood
    seams = "".join(f"M-200,{y}H200" for y in heights)
    return (path(outline, p.linear(wood.light, (wood.main, 1, 0.3), wood.shade), stroke=wood.deep, stroke_width=6)
            + group(stroke(seams, wood.deep, 4, opacity=0.6)
                    + stroke(seams, wood.light, 2, opacity=0.4, transform="translate(0 4)"), clip_path=p.clip(outline)))


def _scallop(p, chest, centre, radius):
    """The shell that crowns the finer chests."""
    ribs = sorted(spread(-66, 66, 7), key=lambda angle: -abs(angle))
    rib = _metal(p, chest, f"M0,0L-14,{-radius + 14}A14,14 0 0 1 14,{-radius + 14}Z")
    return "".join(place(rib, centre, 1 - abs(angle) / 400, angle) for angle in ribs)


def base(p, chest):
    side = _metal(p, chest, "M128,20H182L170,176Q170,190 156,190H124Z") + _rivets(p, chest, (153 + 78j, 150 + 122j))
    if chest.rank:
        side += stroke("M62,118Q84,140 104,118Q116,96 96,88Q80,86 84,102", chest.metal.main, 7)
    plate = _metal(p, chest, "M-46,6H46V70Q46,104 0,124Q-46,104 -46,70Z")
    if chest.rank:
        lock = p.glow(60j, 60, chest.jewel.main, 0.8) + place(gem(p, chest.jewel), 62j, 0.56)
    else:
        lock = circle(54j, 14, NIGHT) + path("M-6,58H6L11,90H-11Z", NIGHT)
    return (ellipse(192j, 200, 18, "#000", opacity=0.35, filter=p.blur(8))
            + _planks(p, chest, "M-176,20H176L164,180H-164Z", (82, 122)) + _metal(p, chest, "M-168,156H168V184H-168Z")
            + mirrored(side) + _metal(p, chest, "M-184,10H184Q194,28 184,46H-184Q-194,28 -184,10Z")
            + mirrored(_rivets(p, chest, (90 + 28j, 155 + 28j, 147 + 168j))) + plate + lock)


def lid(p, chest):
    dome = "M-180,4C-186,-92 -150,-140 -96,-140H96C150,-140 186,-92 180,4Z"
    side = (_metal(p, chest, "M128,4C132,-80 116,-126 82,-146H108C160,-142 192,-90 186,4Z")
            + _rivets(p, chest, (155 - 56j, 138 - 104j)))
    crest = ""
    if chest.rank:
        crest = _scallop(p, chest, -20j, 62 + 20 * chest.rank)
    if chest.rank > 1:
        side += place(gem(p, AQUA), 94 - 62j, 0.3)
    return (_planks(p, chest, dome, (-58, -102)) + stroke("M-84,-124H40", "#fff", 8, opacity=0.25) + mirrored(side)
            + crest
            + _metal(p, chest, "M-186,-24H186Q196,-7 186,10H-186Q-196,-7 -186,-24Z")
            + mirrored(_rivets(p, chest, (90 - 7j, 157 - 7j))) + _metal(p, chest, "M-26,-28H26V14Q0,34 -26,14Z")
            + orb(p, -4j, 11, chest.jewel))


def closed(p, chest):
    return base(p, chest) + lid(p, chest)


def opened(p, chest, loot=None):
    inside = "M-170,14L-190,-130Q-180,-196 -110,-200H110Q180,-196 190,-130L170,14Z"
    lining = "M-146,10L-162,-126Q-154,-170 -104,-174H104Q154,-170 162,-126L146,10Z"
    chance = Random(chest.rank)
    loot = loot or (lambda: doubloon(p), lambda: gem(p, ROSE), lambda: orb(p, 0j, 46, SILVER), lambda: permacoin(p))
    heap = ""
    for y, reach, count in ((-52, 46, 3), (-26, 100, 5), (2, 138, 7)):
        for x in spread(-reach, reach, count):
            piece = loot[chance.randrange(min(len(loot), chest.rank + 2))]()
            heap += place(piece, complex(x, y + chance.uniform(-7, 7)), 0.56, chance.uniform(-35, 35))
    glints = "".join(twinkle(polar(r, a) - 20j, s) for r, a, s in ((130, -140, 20), (120, -70, 26), (150, -25, 14)))
    return (_metal(p, chest, inside) + _planks(p, chest, lining, (-120, -70))
            + place(rays(p, 225, 18, GOLD.light), -25j)
            + p.glow(-30j, 200, GOLD.main) + heap + base(p, chest) + glints)


def pictures():
    for name, chest in CHESTS.items():
        for part, draw in (("Closed", closed), ("Top", lid), ("Bottom", base), ("Open", opened)):
            yield f"Chests/{name}{part}", painted(lambda p: draw(p, chest), 512)
