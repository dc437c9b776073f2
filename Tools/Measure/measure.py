#!/usr/bin/env python3
"""Measures the release build: the harness's speed, and the real game in a window of its own under Xvfb.

Run it on an idle machine, after ./check. It takes about a minute.

    Tools/Measure/measure.py                          everything
    Tools/Measure/measure.py --frames                 only what a frame costs in the window, on three screens
    Tools/Measure/measure.py --frames -- PROGRAM ...  the same for another program's window, for comparison
"""

import argparse
import contextlib
import json
import os
import statistics
import subprocess
import tempfile
import threading
import time
from datetime import datetime, timezone
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = ROOT / "build" / "release"
GAME = BUILD / "bin" / "tidelorn"
SCREENS = ("/Dock/Dex", "/Dock/Achievement", "/Dock/Overview", "/Dock/Creature", "/Dock/Prestige", "/Dock/Creature",
           "ActionPanel.m_ActionShop", "StatusPanel.m_SettingsButton")


def play(folder, stage, *commands):
    """Leaves that stage's game in the folder, as if it had been closed a moment ago. Gives each answer with its time."""
    now = datetime.now(timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    save = ROOT / "Tests" / "Play" / "Saves" / f"{stage}.json"
    with subprocess.Popen([BUILD / "bin" / "tidelorn-play", "--data-dir", folder, "--now", now, "--save", save],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as harness:
        answers = []
        for command in commands:
            start = time.monotonic()
            print(command, file=harness.stdin, flush=True)
            answers.append((json.loads(harness.stdout.readline()), time.monotonic() - start))
        return answers


class Window:
    """A running program, and the times at which its frames were shown."""

    def __init__(self, *command):
        self.frames = []
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        env=os.environ | {"LD_PRELOAD": str(BUILD / "tools" / "libframe-probe.so")})
        threading.Thread(target=lambda: self.frames.extend(map(float, self.process.stdout)), daemon=True).start()
        until(lambda: self.frames)

    def close(self):
        self.process.terminate()
        self.process.wait()

    def send(self, *actions):
        subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid), "--name", ".", *map(str, actions)],
                       check=True)

    def megabytes(self):
        return int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 1e6

    def processor_seconds(self):
        threads = Path(f"/proc/{self.process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9

    def gaps(self, seconds, *actions):
        """The times between frames while the actions take effect."""
        first = len(self.frames) - 1
        if actions:
            self.send(*actions)
        time.sleep(seconds)
        frames = self.frames[first:]
        return [later - earlier for earlier, later in zip(frames, frames[1:])]


def until(condition):
    deadline = time.monotonic() + 30
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the game did not get that far")
        time.sleep(0.002)


def launch(folder):
    """The game once it has loaded, and how long that took."""
    log = Path(folder, "log.txt")
    log.write_text("")
    game = Window(GAME, "--data-dir", folder, "--size", "540x1170")
    until(lambda: "Loader: Load Complete" in log.read_text())
    return game, time.monotonic() - game.started


def measure_harness():
    for stage in ("Early", "Middle", "Late"):
        with tempfile.TemporaryDirectory() as folder:
            _, (owned, _), (_, seconds) = play(folder, stage, "start", "state Creatures.List.count", "wait 120")
        print(f"harness, {owned['value']} creatures: {120 / seconds:.0f} times real time, {seconds / 7.2:.3f} ms a frame")


def measure_launches(folder):
    times = []
    for _ in range(5):
        game, loaded = launch(folder)
        times.append((game.frames[0] - game.started, loaded))
        game.close()
    print("launch, median of 5: first frame {:.2f} s, loaded {:.2f} s".format(*map(statistics.median, zip(*times))))


def measure_play(folder, controls):
    with contextlib.closing(launch(folder)[0]) as game:
        game.send("windowfocus")
        time.sleep(3)
        print(f"frames a second: {1 / statistics.mean(game.gaps(5)):.1f}")
        megabytes = game.megabytes()
        for screen in SCREENS:
            x, y, width, height = next(control["rect"] for control in controls if control["name"].endswith(screen))
            gaps = game.gaps(1.5, "mousemove", "--window", "%1", x + width // 2, y + height // 2, "click", 1)
            print(f"longest frame on opening {screen}: {max(gaps) * 1000:.0f} ms")

        with contextlib.closing(Window(BUILD / "tools" / "empty-window")) as empty:
            empty.send("windowfocus")
            time.sleep(2)
            print(f"resident above an empty window ({empty.megabytes():.0f} MB): {megabytes - empty.megabytes():.0f} MB,"
                  f" and {game.megabytes() - empty.megabytes():.0f} MB after those screens")
            before = game.processor_seconds()
            time.sleep(10)
            print(f"processor use while paused: {(game.processor_seconds() - before) * 10:.3f} % of one core")


def frame_cost(window, name, seconds=10):
    """The processor time that each frame shown took, over a stretch of steady play."""
    frames, before = len(window.frames), window.processor_seconds()
    time.sleep(seconds)
    shown, spent = len(window.frames) - frames, window.processor_seconds() - before
    each = f"{spent / shown * 1000:.1f} ms of processor time a frame" if shown else "no frame shown"
    print(f"{name}: {each}, {shown / seconds:.1f} frames a second, {spent / seconds * 100:.0f} % of one core")


def measure_frames(folder, controls):
    """The aquarium, one dialog, and the settings over the shop."""
    with contextlib.closing(launch(folder)[0]) as game:
        game.send("windowfocus")
        time.sleep(3)
        frame_cost(game, "frame, the aquarium")
        for screen in ("ActionPanel.m_ActionShop", "StatusPanel.m_SettingsButton"):
            x, y, width, height = next(control["rect"] for control in controls if control["name"].endswith(screen))
            game.send("mousemove", "--window", "%1", x + width // 2, y + height // 2, "click", 1)
            time.sleep(2)
            frame_cost(game, f"frame, after {screen}")


def measure_other(command):
    """Another program in the same window system, played by nobody."""
    with contextlib.closing(Window(*command)) as other:
        other.send("windowfocus")
        time.sleep(5)
        frame_cost(other, "frame, " + Path(command[0]).name)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--frames", action="store_true", help="measure only the cost of a frame in the window")
    parser.add_argument("other", nargs="*", help="another program to measure instead of the game")
    arguments = parser.parse_args()
    subprocess.run([ROOT / "Tools" / "setup", "xvfb", "xdotool"], check=True)
    if not arguments.frames:
        measure_harness()
    with tempfile.TemporaryDirectory() as folder, subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "600x1200x24"], stdout=subprocess.PIPE, text=True) as server:
        try:
            os.environ.update(DISPLAY=":" + server.stdout.readline().strip(), SDL_AUDIODRIVER="dummy")
            if arguments.other:
                return measure_other(arguments.other)
            controls = play(folder, "Late", "start", "look")[-1][0]["controls"]
            if arguments.frames:
                return measure_frames(folder, controls)
            measure_launches(folder)
            measure_play(folder, controls)
            measure_frames(folder, controls)
        finally:
            server.terminate()


if __name__ == "__main__":
    main()
