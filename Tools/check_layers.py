#!/usr/bin/env python3
"""Fails when a file includes a folder that its library does not link, or when game code includes a third-party header.

The libraries and their links are read from the calls in the top-level CMakeLists.txt that build them, so that there is
one list of the layers. Usage: check_layers.py [ROOT]
"""

import pathlib
import re
import sys

PURE = ("Scripts", "Plugins")
ALLOWED_IN_PURE = re.compile(r"[a-z_]+|(fmt|glm)/.+")
INCLUDE = re.compile(r'#include ([<"])(.+)[>"]')
CALL = re.compile(r"^tidelorn_(?:layer|program)\(([^)]*)\)", re.MULTILINE)
KEYWORDS = ("FOLDERS", "ON", "HIDES", "USES")


def targets(root):
    """Each library and program that the top-level CMakeLists.txt builds, with the lists it is given."""
    found = {}
    for arguments in CALL.findall((root / "CMakeLists.txt").read_text()):
        name, *words = arguments.split()
        lists = {keyword: [] for keyword in KEYWORDS}
        keyword = None
        for word in words:
            if word in KEYWORDS:
                keyword = word
            elif keyword is None:
                raise SystemExit(f"CMakeLists.txt: {name} is given {word} before any of {', '.join(KEYWORDS)}")
            else:
                lists[keyword].append(word)
        found[name] = lists
    if not found:
        raise SystemExit("CMakeLists.txt builds no layer")
    return found


def visible(built):
    """The targets whose folders each target's sources may include: as CMake passes links on, a target shows those
    that it is ON to whoever is on it, and not those that it HIDES."""
    shown = {}

    def show(name):
        if name not in built:
            raise SystemExit(f"CMakeLists.txt: a target is on {name}, which it does not build")
        if name not in shown:
            shown[name] = {name}.union(*(show(below) for below in built[name]["ON"]))
        return shown[name]

    return {name: show(name).union(*(show(below) for below in lists["HIDES"])) for name, lists in built.items()}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    built = targets(root)
    sees = visible(built)
    # The deepest folder decides, so that a program under Main/ is not taken for the library around it.
    folders = sorted(((folder, name) for name, lists in built.items() for folder in lists["FOLDERS"]),
                     key=lambda pair: -len(pair[0]))

    def owner(path):
        return next((name for folder, name in folders if path.startswith(folder + "/")), None)

    def problem(source, quote, header):
        if quote == "<":
            return "is not for game code" if source.startswith(PURE) and not ALLOWED_IN_PURE.fullmatch(header) else None
        if owner(header) not in sees[owner(source)]:
            return f"is not in a layer that {owner(source)} links"
        return None

    problems = []
    for file in sorted({file for folder, _ in folders for file in (root / folder).rglob("*.[hc]*")}):
        source = file.relative_to(root).as_posix()
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (why := problem(source, *include.groups())):
                problems.append(f"{source}:{number}: {include[2]} {why}")
    print("\n".join(problems), end="\n" if problems else "")
    return bool(problems)


if __name__ == "__main__":
    sys.exit(main())
