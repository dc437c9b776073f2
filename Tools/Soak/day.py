#!/usr/bin/env python3
"""Plays a late game for a whole day without leaving it, and checks that memory and scene objects level off."""

import sys
import tempfile
from pathlib import Path

from common import parse_options
from programs import SAVES, Game

ROUNDS = 24
SHOP_TABS = ["LoginReward", "TimeSkip", "VIP", "Bundle"]
DIALOGS = ["ActionPanel.m_ActionBoost", "ActionPanel.m_ActionDNA", "StatusPanel.m_SettingsButton"]
CLOSE = ["tap Modal.m_ModalClose", "until no dialog"]
# It ends where it began, so that each census counts the same scene.
TOUR = [
    *(step for screen in ["Dex", "Achievement", "Overview"] for step in [f"tap /Dock/{screen}", "wait 1"]),
    "tap /Dock/Prestige", "wait 2.5", "tap /Dock/Creature", "wait 2.5",
    *(step for button in DIALOGS for step in [f"tap {button}", "wait 0.5", *CLOSE]),
    "tap ActionPanel.m_ActionShop", "wait 0.5", *(step for tab in SHOP_TABS for step in [f"tap /Strip/{tab}", "wait 0.5"]),
    *CLOSE, *["tap 270 330", "wait 0.1"] * 10,
]
# Prey and particles come and go, and the allocator keeps some of what is freed.
TOLERANCES = {"objects": 1.01, "heapBytes": 1.005, "residentBytes": 1.02}


def main():
    options = parse_options(__doc__, minutes=24 * 60, rounds=ROUNDS)
    counts = []
    with tempfile.TemporaryDirectory(prefix="tidelorn-day-") as root:
        with Game(Path(root) / "data", 0, ["--strict", "--save", SAVES / "Late.json"], {}) as game:
            game.do("start")
            for number in range(1, options.rounds + 1):
                game.do(*TOUR, f"wait {options.minutes * 60 / options.rounds}", f"shot {root}/shot.png")
                counts.append(game.do("census"))
                print(f"{number:3}", *(f"{name} {counts[-1][name]:<10}" for name in TOLERANCES), flush=True)
            game.quit()

    # The first third is for filling the caches.
    third = len(counts) // 3
    growing = [name for name, tolerance in TOLERANCES.items()
               if min(count[name] for count in counts[-third:])
               > max(count[name] for count in counts[third:-third]) * tolerance]
    print("still growing:", ", ".join(growing) or "nothing")
    return bool(growing)


if __name__ == "__main__":
    sys.exit(main())
