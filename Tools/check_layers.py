#!/usr/bin/env python3
"""Fails when a file includes a layer above its own, or when game code includes a third-party header."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# From the bottom up: each may include itself and those before it.
LAYERS = [
    ("Support",),
    ("Backend",),
    ("Engine",),
    ("Platform",),
    ("Scripts/Numbers",),
    ("Scripts/ORM", "Plugins"),
    ("Scripts/Core",),
    ("Scripts/Game", "Scripts/Minigame"),
    ("App",),
]
# The backend is reached over HTTP; only the platform layer, which can host it, knows its code.
ONLY_FOR = {"Backend": ("Backend", "Platform")}
PURE = ("Scripts", "Plugins")
ALLOWED_IN_PURE = re.compile(r"[a-z_]+|(fmt|glm)/.+")
INCLUDE = re.compile(r'#include ([<"])(.+)[>"]')


def layer_of(path):
    return next((i for i, folders in enumerate(LAYERS) if path.startswith(tuple(f + "/" for f in folders))), None)


def problem(source, quote, header):
    if quote == "<":
        return "is not for game code" if source.startswith(PURE) and not ALLOWED_IN_PURE.fullmatch(header) else None
    layer = layer_of(header)
    if layer is None or layer > layer_of(source) or not source.startswith(ONLY_FOR.get(header.split("/")[0], "")):
        return "is not in a layer below"
    return None


def main():
    problems = []
    for folder in (folder for folders in LAYERS for folder in folders):
        for file in sorted((ROOT / folder).rglob("*.[hc]*")):
            source = file.relative_to(ROOT).as_posix()
            for number, line in enumerate(file.read_text().splitlines(), 1):
                include = INCLUDE.match(line)
                if include and (why := problem(source, *include.groups())):
                    problems.append(f"{source}:{number}: {include[2]} {why}")
    print("\n".join(problems), end="\n" if problems else "")
    return bool(problems)


if __name__ == "__main__":
    sys.exit(main())
