"""The coloured icons that texts show among their letters."""

import chests
import resources
from palette import Hue
from svg import painted, place

_DARK = Hue("#e8a53a", "#c47a14", "#8a4a0c", "#3a1e06")


def _chest(name):
    return lambda p: place(chests.closed(p, chests.CHESTS[name]), -6j, 0.31)


def pictures():
    for name, draw in {
        "energy_icon": resources.energy,
        "currency_icon": resources.gem,
        "permacoin_icon": resources.permacoin,
        "dna_icon": resources.dna,
        "size_icon": resources.size,
        "timeskip_icon": resources.time_skip,
        "chest_bronze_icon": _chest("Bronze"),
        "chest_silver_icon": _chest("Silver"),
        "chest_gold_icon": _chest("Gold"),
        "xp_icon": resources.experience,
        "xp_icon_dark": lambda p: resources.experience(p, _DARK),
    }.items():
        yield f"Icons/{name}", painted(draw, 128)
