"""Runs the built programs as real processes. TIDELORN_BIN names their folder, if not the release build's."""

import contextlib
import json
import os
import resource
import shutil
import sqlite3
import subprocess
import tempfile
import unittest
from datetime import datetime, timedelta
from pathlib import Path

BIN = Path(os.environ.get("TIDELORN_BIN", Path(__file__).parents[2] / "build/release/bin")).resolve()
SAVES = Path(__file__).parent.parent / "Play" / "Saves"
START = datetime(2026, 6, 1, 12)
SERVICE_TOKEN = "a-service-token-for-the-tests"


def environment(**settings):
    overrides = {f"TIDELORN_{name}": str(value) for name, value in settings.items()}
    return {**os.environ, "SDL_VIDEODRIVER": "offscreen", **overrides}


def stored(folder):
    """The preference store of a game that is not running."""
    with contextlib.closing(sqlite3.connect(folder / "preferences.db")) as database:
        return dict(database.execute("SELECT key, value FROM preferences"))


def amount(number):
    return number["m_value"] * 10.0 ** number["m_exponent"]


class Process(subprocess.Popen):
    def end(self):
        """Kills it on the spot, unless it has ended."""
        self.kill()
        with contextlib.suppress(BrokenPipeError), self:
            pass


class Backend(Process):
    """Its settings are those of TIDELORN_<NAME>, and its own messages go to the file `log`. `files`, if given, is
    the (soft, hard) limit of the files that it may open."""

    def __init__(self, folder, port, log=None, files=None, **settings):
        limit = files and (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, files))
        super().__init__([BIN / "tidelorn-backend", "--data-dir", folder, "--port", str(port)],
                         stdout=subprocess.PIPE, stderr=log, text=True, preexec_fn=limit,
                         env=environment(SERVICE_TOKEN=SERVICE_TOKEN, **settings))
        self.url = self.stdout.readline().strip()
        self.port = int(self.url.rpartition(":")[2])


class Game(Process):
    """The game under the player harness, launched `after` seconds past the start of the test's time."""

    def __init__(self, folder, after, options, settings):
        now = (START + timedelta(seconds=after)).strftime("%Y-%m-%dT%H:%M:%SZ")
        # Python ignores SIGXFSZ, and so does the game: a limit on the size of files then fails its writes.
        super().__init__([BIN / "tidelorn-play", "--data-dir", folder, "--now", now, *options],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment(**settings),
                         restore_signals=False)

    def do(self, *commands):
        """Gives the answer to the last command. Raises EOFError or BrokenPipeError if the game has died."""
        for command in commands:
            print(command, file=self.stdin, flush=True)
            line = self.stdout.readline()
            if not line.endswith("\n"):
                raise EOFError(command)
            answer = json.loads(line)
            assert answer["ok"], f"{command}: {answer['error']}"
        return answer

    def state(self, path):
        return self.do(f"state {path}")["value"]

    def logged_errors(self):
        return self.do("look")["errors"]

    def enter_code(self, code):
        self.do("call ModalManager.ShowCodeRedeemModal", "wait 0.3", "tap CodeRedeemModal.m_CodeInputField",
                f"type {code}", "key Enter")

    def quit(self):
        self.communicate()
        assert self.returncode == 0, f"the game ended with status {self.returncode}"


class SystemTest(unittest.TestCase):
    """Gives each case a temporary folder, and ends the processes that it has started."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tidelorn-")))
        self.phone = self.root / "phone"
        self.server = self.root / "server"
        self.settings = {}

    def start_backend(self, port=0, log=None, files=None, **settings):
        """Games launched from now on use it instead of their own."""
        backend = Backend(self.server, port, log, files, **settings)
        self.addCleanup(backend.end)
        self.settings.update(BACKEND_URL=backend.url, SERVICE_TOKEN=SERVICE_TOKEN)
        return backend

    def launch(self, folder=None, save=None, after=0, options=()):
        options = [*options, *(["--save", SAVES / f"{save}.json"] if save else [])]
        game = Game(folder or self.phone, after, options, self.settings)
        self.addCleanup(game.end)
        return game

    def play(self, *arguments, **keywords):
        """Launches the game and waits for it to load."""
        game = self.launch(*arguments, **keywords)
        game.do("start")
        return game

    def back_up_and_play_on(self):
        """A copy of an early game on the phone, which then plays on past it and quits. Gives the copy."""
        self.play(save="Early").quit()
        backup = shutil.copy(self.phone / "preferences.db", self.root / "backup.db")
        game = self.play(after=60)
        game.do("wait 20", "away 0")
        game.quit()
        return backup
