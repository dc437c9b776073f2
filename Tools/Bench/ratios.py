#!/usr/bin/env python3
"""Reports how the costly frames compare with the ones they are built on, from one run of the release build's bench.

The frame under the shop and the settings should cost at most 1.25 times the aquarium's, and a late-game step at most
six times the steering of every swimmer. Run it on an idle machine; it takes about half a minute.
"""

import argparse
import json
import os
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BENCH = ROOT / "build" / "release" / "bin" / "tidelorn-bench"
NAMES = ("DrawLateGame", "DrawLateGameUnderDialogs", "StepLateGame", "StepLateGameWaitingForTheDisk",
         "SteerAllCreatures")
SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
TARGETS = {"dialogs": 1.25, "step": 6.0}


def run(bench):
    """The four benchmarks' times, in seconds, as (real, processor) by name."""
    command = [bench, f"--benchmark_filter=^({'|'.join(NAMES)})(/|$)", "--benchmark_format=json"]
    output = subprocess.run(command, env=os.environ | {"LP_NUM_THREADS": "0"}, stdout=subprocess.PIPE, text=True,
                            check=True).stdout
    times = {}
    for benchmark in json.loads(output)["benchmarks"]:
        unit = SECONDS[benchmark["time_unit"]]
        times[benchmark["name"].split("/")[0]] = (benchmark["real_time"] * unit, benchmark["cpu_time"] * unit)
    missing = [name for name in NAMES if name not in times]
    if missing:
        sys.exit(f"the bench ran without {', '.join(missing)}")
    return times


def report(label, ratio, target):
    verdict = "within" if ratio <= target else "over"
    print(f"{label}: {ratio:.2f} ({verdict} the target of {target:g})")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bench", type=Path, default=BENCH, help="another build's tidelorn-bench")
    times = run(parser.parse_args().bench)
    for name in NAMES:
        real, processor = times[name]
        print(f"{name}: {real * 1e6:.1f} µs real, {processor * 1e6:.1f} µs processor")
    aquarium, dialogs = times["DrawLateGame"], times["DrawLateGameUnderDialogs"]
    report("frame under the shop and the settings / aquarium's frame, real time", dialogs[0] / aquarium[0],
           TARGETS["dialogs"])
    report("frame under the shop and the settings / aquarium's frame, processor time", dialogs[1] / aquarium[1],
           TARGETS["dialogs"])
    report("late-game step / steering of all swimmers, real time", times["StepLateGame"][0] /
           times["SteerAllCreatures"][0], TARGETS["step"])
    # The harness's frames also wait for the disk's writer, so this one weighs with the disk, and is only reported.
    print(f"late-game step waiting for the disk / steering of all swimmers, real time: "
          f"{times['StepLateGameWaitingForTheDisk'][0] / times['SteerAllCreatures'][0]:.2f}")


if __name__ == "__main__":
    main()
