#!/usr/bin/env python3
"""Draws Docs/Pace.svg from several games of the bot: chart.py PATH/TO/tidelorn-bot"""

import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SEEDS = range(1, 7)
WIDTH, HEIGHT, LEFT, TOP, RIGHT, BOTTOM = 880, 440, 64, 56, 850, 384
DAYS, LAST_STEP = 56, 55
TARGET_DAYS = (28, 56)


def play(seed):
    """The hours after which each creature was first reached."""
    output = subprocess.run([sys.argv[1], "--steps", "--seed", str(seed)], capture_output=True, text=True).stdout
    return {int(step): float(hours) for step, hours in re.findall(r"^(\d+) ([\d.]+)$", output, re.MULTILINE)}


def x(days):
    return round(LEFT + (RIGHT - LEFT) * days / DAYS, 1)


def y(step):
    return round(BOTTOM - (BOTTOM - TOP) * step / LAST_STEP, 1)


def label(at_x, at_y, text, anchor="middle", style=""):
    return f'<text x="{at_x}" y="{at_y}" text-anchor="{anchor}" {style}>{text}</text>'


def chart(games):
    first, last = map(x, TARGET_DAYS)
    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" fill="#BFF4FF">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" rx="16" fill="#07202F"/>'
    yield label(LEFT, 32, f"Highest creature reached, in {len(games)} games", "start", 'font-size="18" fill="#FFF"')
    yield f'<path d="M{first} {TOP}H{last}" stroke="#FFD978" stroke-width="8" opacity="0.6"/>'
    yield label(last, TOP - 12, "target for creature 55", "end", 'fill="#FFD978"')
    for step in range(0, LAST_STEP + 1, 11):
        yield f'<path d="M{LEFT} {y(step)}H{RIGHT}" stroke="#BFF4FF" opacity="0.15"/>'
        yield label(LEFT - 12, y(step) + 5, step, "end")
    for days in range(0, DAYS + 1, 7):
        yield label(x(days), BOTTOM + 22, days)
    yield label((LEFT + RIGHT) / 2, HEIGHT - 12, "days, at four visits of ten minutes")
    for game in games:
        stairs = "".join(f"H{x(hours / 24)}V{y(step)}" for step, hours in game.items())
        yield f'<path d="M{LEFT} {BOTTOM}{stairs}" fill="none" stroke="#7DFBEE" stroke-width="2" opacity="0.55"/>'
    yield "</svg>\n"


if __name__ == "__main__":
    with ThreadPoolExecutor() as pool:
        svg = "\n".join(chart(list(pool.map(play, SEEDS))))
    (Path(__file__).resolve().parents[2] / "Docs/Pace.svg").write_text(svg)
