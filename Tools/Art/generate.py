#!/usr/bin/env python3
"""Draws the game's pictures into Assets/Art, and writes the creatures' model templates.

Run it after changing anything in this folder, and commit the output.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import achievements
import aquarium
import brand
import chests
import creature_models
import creatures
import effects
import icons
import inline_icons
import interface
import offers
import scenery
import tokens
import upgrades

ART = Path(__file__).resolve().parents[2] / "Assets" / "Art"
MODELS = ART.parent / "Templates" / "Creatures"
SOURCES = (achievements, aquarium, brand, chests, creatures, effects, icons, inline_icons, interface, offers, scenery,
           tokens, upgrades)


def write(file, text):
    """Leaves an unchanged file alone, so that the build does not rasterise it again."""
    if not file.exists() or file.read_text() != text:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)


def main():
    for source in SOURCES:
        for name, picture in source.pictures():
            write(ART / f"{name}.svg", str(picture))
    for identifier, measures in creatures.measures():
        write(MODELS / f"{identifier}.xml", creature_models.template(identifier, **measures))


if __name__ == "__main__":
    main()
