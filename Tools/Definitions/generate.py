#!/usr/bin/env python3
"""Writes the tables in Assets/Definitions and the achievements' texts. With --check, only compares them.

Abbreviations.json and Environments.json have no bearing on the pace, and are written by hand.
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import achievements
import offers
import progression

ASSETS = Path(__file__).resolve().parents[2] / "Assets"
LONGEST_ROW = 260

FILES = {
    "Definitions/Achievements": achievements.achievements,
    "Definitions/Bundles": offers.bundles,
    "Definitions/Creatures": progression.creatures,
    "Definitions/Events": offers.events,
    "Definitions/Lootboxes": offers.lootboxes,
    "Definitions/Prices": offers.prices,
    "Definitions/Upgrades": progression.upgrades,
    "Definitions/VIP": offers.vip,
    "Strings/Achievements": achievements.strings,
}


def lay_out(value, indent=""):
    """JSON with one table row on each line, so that a change of tuning can be read in a diff."""
    row = json.dumps(value, ensure_ascii=False)
    if len(row) <= LONGEST_ROW or not isinstance(value, (dict, list)):
        return row
    inner = indent + "  "
    if isinstance(value, dict):
        lines, (opening, closing) = [f'"{key}": {lay_out(item, inner)}' for key, item in value.items()], "{}"
    else:
        lines, (opening, closing) = [lay_out(item, inner) for item in value], "[]"
    return f"{opening}\n{inner}" + f",\n{inner}".join(lines) + f"\n{indent}{closing}"


def main():
    stale = []
    for name, build in FILES.items():
        path, text = ASSETS / f"{name}.json", lay_out(build()) + "\n"
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        if "--check" in sys.argv:
            stale.append(name)
        else:
            path.parent.mkdir(exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if stale:
        sys.exit(f"Not what Tools/Definitions/generate.py writes: {', '.join(stale)}")


if __name__ == "__main__":
    main()
