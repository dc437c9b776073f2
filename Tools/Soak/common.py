"""What the long runs share. They drive the built programs as the system tests do; see Docs/Robustness.md."""

import argparse
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "Tests" / "System"))


def parse_options(description, **defaults):
    """Each keyword is a whole number that the command line may change."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.ArgumentDefaultsHelpFormatter)
    for name, default in defaults.items():
        parser.add_argument("--" + name.replace("_", "-"), type=int, default=default, metavar="N", help=" ")
    return parser.parse_args()


def processors():
    return len(os.sched_getaffinity(0))
