#!/usr/bin/env python3
"""Lets the harness's monkey loose on new, middle, late, event and old games, on phones and tablets, one for each seed."""

import json
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from common import ROOT, parse_options, processors
from programs import BIN, SAVES, environment

GAMES = {
    "new": [],
    "middle": [f"@save {SAVES}/Middle.json"],
    "late": [f"@save {SAVES}/Late.json"],
    # The monkey's absences soon take it past the end of the event.
    "event": ["@now 2026-10-21", f"@save {SAVES}/Middle.json", '@save {"Event": {"m_currentEvent": 1}}'],
    "old": ["@now 2024-04-01", f"@save {SAVES}/Middle.json", '@save {"Settings": {"m_balancingVersion": 0}}'],
}
CODES = ['@file codes.json {"GIFT": {"tokenRewards": "GoldLootbox*2", "timeSkipRewards": "H3*1"}}',
         "@set UNLOCK_CODE unlock"]


def script_for(seed, actions):
    name, setup = list(GAMES.items())[seed % len(GAMES)]
    device = ["@tablet", "@size 820x1180"] if seed % 2 else []
    # Only a few may start again from nothing, or no game would stay late for long.
    reset = ["@set RESET_CODE reset"] if seed % 7 == 0 else []
    # Leaks are looked for when a process ends, so most of the play goes into the last one. Nothing waits for the
    # loading screen: an impatient player does not either.
    before = actions // 10
    play = [f"monkey {before}", "kill 5" if seed % 3 else "restart 4000", f"monkey {actions - before}"]
    return f"{name} on a {'tablet' if device else 'phone'}", [f"@seed {seed}", *setup, *device, *CODES, *reset, *play]


def run(seed, actions):
    """Gives what the monkey has seen, or None after a failure, whose script and data are kept."""
    name, lines = script_for(seed, actions)
    folder = Path(tempfile.mkdtemp(prefix=f"tidelorn-monkey-{seed}-"))
    script = folder / "monkey.play"
    script.write_text("\n".join(lines) + "\n")
    result = subprocess.run([BIN / "tidelorn-play", "--strict", "--data-dir", folder / "data", script],
                            env=environment(), capture_output=True, text=True, errors="replace")
    if result.returncode != 0:
        (folder / "output.txt").write_text(result.stdout + result.stderr)
        print(f"seed {seed}, {name}: FAILED, see {folder}\n{result.stdout[-300:]}{result.stderr[:3000]}", flush=True)
        return None
    shutil.rmtree(folder)
    seen = {sight for line in result.stdout.splitlines() for sight in json.loads(line).get("seen", [])}
    print(f"seed {seed}, {name}: {actions} actions, {len(seen)} modes, screens and dialogs", flush=True)
    return seen


def everything_to_see():
    interface = ROOT / "Scripts" / "Game" / "UI"
    headers = [*interface.glob("Modals/?*Modal.h"), *interface.glob("Content/*Content.h")]
    return {header.stem for header in headers if f"class {header.stem} final" in header.read_text()}


def main():
    options = parse_options(__doc__, seeds=20, first_seed=1, actions=10_000, jobs=processors())
    seeds = range(options.first_seed, options.first_seed + options.seeds)
    with ThreadPoolExecutor(options.jobs) as pool:
        survived = [seen for seen in pool.map(lambda seed: run(seed, options.actions), seeds) if seen is not None]
    print(f"{len(survived)} of {len(seeds)} games survived, {len(survived) * options.actions} actions in all")
    print("never seen:", ", ".join(sorted(everything_to_see().difference(*survived))) or "nothing")
    return len(survived) < len(seeds)


if __name__ == "__main__":
    sys.exit(main())
