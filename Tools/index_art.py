#!/usr/bin/env python3
"""Lists every drawing's size and nine-slice border, so that the game can lay a sprite out without decoding it.

Usage: index_art.py ART_FOLDER INDEX_FILE
"""

import sys
from pathlib import Path
from xml.etree import ElementTree


def describe(drawing: Path, folder: Path) -> str:
    with drawing.open("rb") as file:
        _, root = next(ElementTree.iterparse(file, events=["start"]))
    try:
        width, height = (float(root.get(side, "").removesuffix("px")) for side in ("width", "height"))
        left, top, right, bottom = map(float, root.get("data-border", "0 0 0 0").split())
    except ValueError:
        sys.exit(f"{drawing}: the root needs a width and a height in pixels, and a data-border has four numbers")
    name = drawing.relative_to(folder).with_suffix("").as_posix()
    return f'"{name}" {width:g} {height:g} {left:g} {top:g} {right:g} {bottom:g}\n'


if __name__ == "__main__":
    art, index = map(Path, sys.argv[1:])
    index.write_text("".join(describe(drawing, art) for drawing in sorted(art.rglob("*.svg"))))
