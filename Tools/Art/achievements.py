"""A medal for each row of the achievement table: its chain gives the emblem, and its rank the metal and the stars."""

import json
import re
from collections import Counter
from pathlib import Path

import chests
import resources
from creatures import portrait
from geometry import polar, spread, star
from icons import glyph
from palette import AQUA, AZURE, BRONZE, EMBER, GOLD, LIME, NIGHT, ROSE, SILVER, VIOLET, WHITE
from props import crown, meteor, pumpkin, solid
from svg import circle, mirrored, painted, path, place
from tokens import bolt

TABLE = Path(__file__).resolve().parents[2] / "Assets" / "Definitions" / "Achievements.json"


def _large(draw, scale=1.15):
    return lambda p, row: place(draw(p), 0j, scale)


def _symbol(name, hue):
    return _large(lambda p: glyph(name, hue.light), 1.05), hue


def _chest(name):
    return _large(lambda p: place(chests.closed(p, chests.CHESTS[name]), -24j), 0.3)


def _discovered(p, row):
    return portrait(p, row["m_Conditions"][0]["m_Value"], 134, weight=1.7)


CHAINS = {
    "Creatures": (_discovered, AQUA),
    "Evolutions": _symbol("Evolve", LIME),
    "Energy": (_large(resources.energy), AZURE),
    "Food": _symbol("Food", EMBER),
    "Ascends": _symbol("Prestige", VIOLET),
    "Permacoin": (_large(resources.permacoin), AZURE),
    "Upgrades": _symbol("Star", VIOLET),
    "Mastery": (_large(resources.experience), VIOLET),
    "Chests": (_chest("Bronze"), AQUA),
    "GoldChests": (_chest("Gold"), ROSE),
    "Stars": (_large(lambda p: meteor(p, -16 + 14j, 84, 40)), AZURE),
    "TimeSkips": (_large(resources.time_skip), AZURE),
    "Boosts": (_large(bolt), EMBER),
    "Dna": (_large(resources.dna), AQUA),
    "Vip": (_large(lambda p: crown(p, GOLD), 1.05), ROSE),
    "Halloween": (_large(pumpkin, 0.5), VIOLET),
}


def _medal(p, row, chain, rank, ranks):
    emblem, hue = CHAINS[chain]
    metal = GOLD if rank == ranks else SILVER if rank * 2 > ranks else BRONZE
    tail = solid(p, "M20,60L72,40L108,138L76,130L56,158Z", hue, 3)
    stars = "".join(path(star(polar(102, 90 + turn), 17, 8.5, 5, turn - 90), WHITE, stroke=metal.deep, stroke_width=3.5)
                    for turn in spread(-9 * (rank - 1), 9 * (rank - 1), rank))
    return place(mirrored(tail) + solid(p, star(0j, 122, 110, 20), metal, 3) + resources.coin(p, metal, 106)
                 + circle(0j, 88, p.radial((hue.shade, 1, 0), (hue.deep, 1, 0.7), NIGHT, cy=0.35, r=0.7),
                          stroke=metal.deep, stroke_width=3) + emblem(p, row) + stars, -18j, 1.08)


def pictures():
    (rows,) = json.loads(TABLE.read_text()).values()
    names = [re.fullmatch(r"Achievements/(\D+)(\d+)_Name", row["m_Name"]).groups() for row in rows]
    ranks = Counter(chain for chain, _ in names)
    for row, (chain, rank) in zip(rows, names):
        yield f"Achievements/{row['m_Id']}", painted(lambda p: _medal(p, row, chain, int(rank), ranks[chain]), 320)
