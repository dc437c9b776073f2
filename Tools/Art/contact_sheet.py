#!/usr/bin/env python3
"""Renders every creature side by side into Docs/Creatures.png."""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from creatures import SPECIES, portrait
from lettering import letters
from palette import AQUA, EMBER
from svg import Picture, box

SHEET = Path(__file__).resolve().parents[2] / "Docs" / "Creatures.png"
COLUMNS = 8
CELL = 210


def main():
    sheet = Picture(COLUMNS * CELL, -(-len(SPECIES) // COLUMNS) * CELL)
    sheet.add(box(sheet.corner.real, sheet.corner.imag, sheet.width, sheet.height, fill="#07303f"))
    for i, identifier in enumerate(SPECIES):
        corner = sheet.corner + complex(i % COLUMNS, i // COLUMNS) * CELL
        hue = AQUA if identifier < 100 else EMBER
        sheet.add(portrait(sheet, identifier, CELL - 28, corner + (0.5 + 0.5j) * CELL, hue.light, 0, 1),
                  letters(str(identifier), corner + 24 + 18j, 11, hue.shade))
    subprocess.run(["rsvg-convert", "-o", SHEET], input=str(sheet), text=True, check=True)


if __name__ == "__main__":
    main()
