"""The logo and the application's icon."""

from creatures import portrait
from effects import twinkle
from geometry import tube, wave
from lettering import letters
from palette import AQUA, GOLD, WHITE
from scenery import water
from svg import group, painted, path


def _logo(p):
    def name(colour):
        return letters("Tidelorn", 130j, 136, colour, weight=13)

    shine = p.linear(WHITE, (WHITE, 1, 0.45), AQUA.main, direction=(0, 0, 0, 100), gradientUnits="userSpaceOnUse")
    fade = p.linear((AQUA.main, 0), AQUA.main, (AQUA.main, 0), direction=(0, 0, 1, 0))
    dot = -234 + 72j
    return (p.glow(-120j, 200, AQUA.shade, 0.6) + portrait(p, 55, 440, -130j, AQUA.light, -6, 1.1)
            + group(name(AQUA.main), filter=p.blur(12), opacity=0.8) + name(shine)
            + p.glow(dot, 34, GOLD.main) + twinkle(dot, 22, GOLD.light)
            + path(tube(wave(-400 + 252j, 400 + 252j, 10, 3), (1, 4, 5, 4, 1)), fade))


def _app_icon(p):
    return water(p, AQUA, portrait(p, 55, 460, -4j, GOLD.light, -20, 1.9), 112)


def pictures():
    yield "Brand/Logo", painted(_logo, 960, 640)
    yield "Brand/AppIcon", painted(_app_icon, 512)
