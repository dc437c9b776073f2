"""Time skips, boosts, VIP badges, crowns, and the large pictures that reward dialogs reveal."""

import resources
from geometry import arc, polar, polygon, spread
from lettering import letters
from palette import AQUA, AZURE, BRONZE, EMBER, GOLD, LIME, ROSE, SILVER, VIOLET, WHITE
from props import crown, gift, glints, ribbon, solid
from svg import circle, mirrored, painted, path, place, stroke

TIME_SKIPS = (("M15", "15m", AQUA, 90), ("H3", "3h", LIME, 150), ("H8", "8h", AZURE, 240), ("H24", "24h", VIOLET, 310),
              ("H136", "136h", GOLD, 359))
VIP_LEVELS = 10


def _hands(hour, minute):
    return stroke(polygon([polar(20, hour), 0j, polar(30, minute), 0j]), WHITE, 5) + circle(0j, 5, WHITE)


def _time_skip(p, label, hue, sweep):
    span = path(f"{arc(0j, 30, -90, sweep - 90)}L0,0Z", hue.main, opacity=0.5)
    watch = (solid(p, "M-7,-50V-60H-13V-68H13V-60H7V-50Z", hue, 2) + resources.clock(p, hue) + span
             + _hands(-90, sweep - 90))
    return (p.glow(0j, 190, hue.main, 0.6) + place(watch, -6j, 2.5) + ribbon(p, 134j, 70 + 36 * len(label), hue)
            + letters(label, 134j, 36, WHITE))


def _skip_arrow(p):
    return "".join(place(solid(p, "M-50,-84H0L66,0L0,84H-50L14,0Z", GOLD, 6), x) for x in (-58, 42))


def bolt(p, hue=GOLD):
    return solid(p, "M14,-58L-38,10H-6L-14,58L38,-14H6Z", hue, 3) + stroke("M4,-34L-22,2", WHITE, 3.5, opacity=0.8)


def _boost(p, factor):
    hue = (AQUA, GOLD, EMBER)[factor - 1]
    bolts = "".join(place(bolt(p, hue), complex(x - 16, -12), 1.95 - 0.15 * factor)
                    for x in spread(-22 * (factor - 1), 22 * (factor - 1), factor))
    return p.glow(0j, 126, hue.main, 0.7) + bolts + letters(f"x{factor}", 52 + 72j, 62, WHITE, hue.deep, 22)


def vip_badge(p, level):
    """A shield that gains feathers with every level, and a crown near the top."""
    metal, field = ((BRONZE, AQUA), (SILVER, AZURE), (GOLD, VIOLET), (GOLD, ROSE))[(level - 1) // 3]
    feather = solid(p, "M0,0Q44,-24 112,-10Q70,24 0,12Z", metal, 3)
    wing = "".join(place(feather, 34 + 14j, 0.62 + 0.035 * (level - i), -46 + 20 * i)
                   for i in reversed(range((level + 1) // 2)))
    outline = "M0,-78Q34,-56 68,-58V8Q68,66 0,96Q-68,66 -68,8V-58Q-34,-56 0,-78Z"
    top = place(crown(p, metal, field), -88j, 0.72) if level >= 7 else ""
    return (mirrored(wing) + top + solid(p, outline, metal)
            + place(path(outline, p.linear(field.shade, field.deep), stroke=metal.deep, stroke_width=4), 2j, 0.8)
            + letters(str(level), 6j, 62 if level < 10 else 52, WHITE, field.deep))


def _reveal(draw, hue, scale=2.5):
    return lambda p: p.glow(0j, 190, hue.main, 0.7) + glints(168, 5) + place(draw(p), 0j, scale)


def pictures():
    for name, *look in TIME_SKIPS:
        yield f"TimeSkips/{name}", painted(lambda p: _time_skip(p, *look), 384)
    yield "TimeSkips/Clock", painted(lambda p: place(resources.clock(p) + _hands(-150, -30), 0j, 3.3), 384)
    yield "TimeSkips/Arrow", painted(_skip_arrow, 256)
    for factor in (1, 2, 3):
        yield f"Boosts/X{factor}", painted(lambda p: _boost(p, factor), 256)
    for level in range(1, VIP_LEVELS + 1):
        yield f"Vip/{level}", painted(lambda p: place(vip_badge(p, level), 10j), 288)
    for name, metal, jewel in (("Bronze", BRONZE, AQUA), ("Silver", SILVER, AZURE), ("Gold", GOLD, ROSE)):
        yield f"Crowns/{name}", painted(lambda p: place(crown(p, metal, jewel), 2j, 1.5), 192)
    for name, draw in {
        "Energy": _reveal(resources.energy, GOLD),
        "Currency": _reveal(resources.gem, ROSE),
        "Permacoin": _reveal(resources.permacoin, VIOLET),
        "Dna": _reveal(resources.dna, LIME),
        "Size": _reveal(resources.size, AZURE),
        "Gift": _reveal(lambda p: gift(p, AQUA), AQUA, 1),
    }.items():
        yield f"Reveals/{name}", painted(draw, 384)
