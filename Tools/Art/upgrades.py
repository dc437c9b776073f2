"""The permanent upgrades. Each has six pictures, in which its emblem grows step by step."""

from creatures import portrait
from effects import rays, twinkle
from geometry import arc, around, line, polar, polygon, spiral, tube
from palette import AQUA, AZURE, BRONZE, EMBER, GOLD, LIME, NIGHT, ROSE, SILVER, VIOLET, WHITE
from props import clam, gems, meteor, solid, starfield
from resources import orb
from svg import circle, group, painted, path, place, stroke

STEPS = 6
RADIUS = 104


def _heart_of_the_tide(p, step):
    outline = "M0,50C-92,-8 -38,-76 0,-30C38,-76 92,-8 0,50Z"
    level = 26 - 13 * step
    tide = path(f"M-70,{level}q17,-14 35,0t35,0t35,0t35,0V60H-70Z", p.linear(AQUA.light, AQUA.main, AQUA.shade))
    heart = (path(outline, AQUA.deep) + group(tide, clip_path=p.clip(outline)) + stroke(outline, AQUA.light, 4)
             + stroke("M-38,-16Q-38,-32 -24,-32", WHITE, 5))
    return (rays(p, 130, 4 + 4 * step, AQUA.light) if step else "") + place(heart, 4j, 0.95 + 0.08 * step)


def _great_appetite(p, step):
    crumbs = "".join(p.glow(point, 13, GOLD.main) + circle(point, 3.5, GOLD.light)
                     for point in (78 + 8j, 66 + 42j, 70 - 34j, 44 + 68j, 88 - 14j, 44 - 70j)[:step + 1])
    return portrait(p, (8, 11, 18, 36, 46, 53)[step], 156 + 2 * step, -8, EMBER.light, -12, 1.7) + crumbs


def _deep_sleep(p, step):
    """The moon waxes."""
    bulge = (-30, -14, 4, 20, 36, 50)[step]
    lit = f"M0,-50A50,50 0 0 1 0,50A{abs(bulge)},50 0 0 {int(bulge > 0)} 0,-50Z"
    craters = "".join(circle(point, size, GOLD.shade, opacity=0.25)
                      for point, size in ((28 - 14j, 9), (8 + 24j, 11), (-22 - 16j, 13)))
    moon = circle(0j, 50, NIGHT, opacity=0.35) + path(lit, GOLD.light) + group(craters, clip_path=p.clip(lit))
    sea = "".join(path(f"M{x},{y}q20,-14 40,0t40,0t40,0t40,0t40,0t40,0V110H{x}Z", AZURE.shade, stroke=AZURE.light,
                       stroke_width=2.5, opacity=0.7) for x, y in ((-130, 48), (-110, 68)))
    return p.glow(-18j, 70 + 8 * step, GOLD.light, 0.6) + place(moon, -18j, 1, 24) + sea


def _gentle_current(p, step):
    count = step + 2
    streams = "".join(path(tube(spiral(0j, 88, 12, angle, angle + 270), (0.5, 15 - count, 8 - count / 2, 1), 18),
                           LIME.light if i % 2 else AQUA.main) for i, angle in enumerate(around(count, 20)))
    return streams + p.glow(0j, 34)


def _rich_oysters(p, step):
    heaps = (None, (1, 62), (1, 96), (2, 70), (3, 60), (4, 56))
    treasure = gems(p, *heaps[step], 66j) if step else orb(p, 30j, 26, SILVER)
    return place(clam(p, treasure, GOLD if step == STEPS - 1 else VIOLET), 0j, 0.56 + 0.028 * step)


def _starlight(p, step):
    points = [polar(66, angle) for angle in around(step + 2, -90)] if step else []
    threads = "".join(str(line([0j, point])) for point in points)
    web = stroke(f"{threads}{polygon(points)}", VIOLET.light, 2, opacity=0.6) if points else ""
    return (web + "".join(p.glow(point, 22, VIOLET.main) + twinkle(point, 17) for point in points)
            + p.glow(0j, 60, VIOLET.light) + twinkle(0j, 24, degrees=45) + twinkle(0j, 46))


def _ancient_memory(p, step):
    """An ammonite adds chambers."""
    hue = (BRONZE, BRONZE, SILVER, SILVER, GOLD, GOLD)[step]
    chambers = 13 + 5 * step
    shell = ""
    for i in range(chambers):
        radius, angle = (40 + 3.6 * step) * 0.93 ** (chambers - 1 - i), 60 - 24 * (chambers - 1 - i)
        shell += place(solid(p, "M-50,-16Q0,-40 50,-30Q62,0 50,30Q0,40 -50,16Z", hue, 5), polar(radius, angle) - 6 - 8j,
                       radius / 112, angle)
    return p.glow(0j, 90, hue.main, 0.5) + shell


def _meteor_shower(p, step):
    heads = ((-14 + 16j, 32), (44 + 36j, 19), (-52 - 26j, 19), (-2 + 68j, 14), (2 - 48j, 14), (-62 + 38j, 13))
    return "".join(meteor(p, head, size * 3.8, size) for head, size in heads[:step + 1])


# In the order of the upgrades' ids.
UPGRADES = ((_heart_of_the_tide, AQUA), (_great_appetite, EMBER), (_deep_sleep, AZURE), (_gentle_current, LIME),
            (_rich_oysters, ROSE), (_starlight, VIOLET), (_ancient_memory, AQUA), (_meteor_shower, AZURE))


def _medallion(p, emblem, hue, step):
    """The emblem in a ring of six arcs, of which one more is lit at each step."""
    ring = "".join(stroke(arc(0j, RADIUS + 14, angle + 5, angle + 55), GOLD.main if step == STEPS - 1 else hue.main, 8,
                          opacity=None if i <= step else 0.22) for i, angle in enumerate(around(STEPS, -90)))
    inside = starfield(200, 200, 8 + 4 * step) + emblem(p, step)
    return (ring + circle(0j, RADIUS, p.radial((hue.deep, 1, 0.35), NIGHT, r=0.6))
            + group(inside, clip_path=p.clip(arc(0j, RADIUS, 0, 360)))
            + circle(0j, RADIUS, "none", stroke=hue.light, stroke_width=2.5, opacity=0.7))


def pictures():
    for number, (emblem, hue) in enumerate(UPGRADES, 1):
        for step in range(STEPS):
            yield f"Upgrades/upgrade_{number}_{step + 1}", painted(lambda p: _medallion(p, emblem, hue, step), 256)
