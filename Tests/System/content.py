"""A damaged file of the game's own stops the start, or the game, with a message that names it."""

import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from programs import BIN, SAVES, environment

CONTENT = BIN.parent / "share" / "tidelorn"
# Generous, on a machine that others share: a sound run ends within seconds.
PATIENCE_SECONDS = 120


def cut(pristine):
    return pristine[:len(pristine) // 2]


def empty(_):
    return b""


def garbage(_):
    return random.Random(7).randbytes(4096)


def replaced(old, new):
    def damage(pristine):
        assert old.encode() in pristine, old
        return pristine.replace(old.encode(), new.encode(), 1)
    return damage


# The real game meets it before it can show a dialog, and says it in the terminal and the error box.
IN_THE_WINDOW = ()
# The loading screen meets it, and says it in the error dialog.
IN_THE_DIALOG = ("until 20 dialog ErrorModal", "look")


def in_play(*commands):
    """The harness meets it in these commands or the next wait, and the game quits: the last says so."""
    return (*commands, "wait 1", "wait 1")


CASES = [
    ("Settings.json", cut, IN_THE_WINDOW, "Settings.json:"),
    ("Settings.json", replaced('"{BACKEND_URL}/v1"', '"{CLOUD_API_URL}/v1"'), IN_THE_WINDOW,
     "Settings.json: the default of CLOUD_API_URL builds on itself"),
    ("Strings/Shop.json", replaced('"en": "Shop"', '"en": ["Shop"]'), IN_THE_WINDOW, "Strings/Shop.json:3: "),
    ("Fonts.json", replaced('"default": "Latin"', '"default": "Runic"'), IN_THE_WINDOW,
     "Fonts.json: there is no font 'Runic'"),
    ("Fonts/Quicksand-Medium.ttf", garbage, IN_THE_WINDOW, "Fonts/Quicksand-Medium.ttf"),
    ("Fonts/MTLmr3m.ttf", empty, in_play("start", "locale ja"), "Fonts/MTLmr3m.ttf"),
    ("Shaders/Picture.frag", empty, IN_THE_WINDOW, "Shaders/Picture.frag: "),
    ("Sprites.txt", cut, IN_THE_WINDOW, "Sprites.txt:"),
    ("Art/Brand/Logo.png", cut, IN_THE_WINDOW, "Art/Brand/Logo.png: "),
    ("Art/Icons/Language.png", garbage,
     in_play("start", "tap StatusPanel.m_SettingsButton", "wait 1", "shot settings.png"), "Art/Icons/Language.png: "),
    ("Scenes/Game.xml", replaced('m_CameraController="@World/CameraRig"', 'm_CameraController="7"'), IN_THE_DIALOG,
     "Scenes/Game.xml:4: "),
    ("Templates/Screens/Overview.xml", cut, IN_THE_DIALOG, "Templates/Screens/Overview.xml:"),
    ("Templates/Modals/ErrorModal.xml", empty, in_play(*IN_THE_DIALOG), "Templates/Modals/ErrorModal.xml:1: "),
    ("Templates/Modals/SettingsModal.xml", replaced('template="Modals/Parts/Column"', 'template="Modals/Parts/Column" scale="tall"'),
     in_play("start", "tap StatusPanel.m_SettingsButton"), "Templates/Modals/SettingsModal.xml:1: scale"),
    ("Definitions/Creatures.json", empty, IN_THE_DIALOG, "Definitions/Creatures.json:1: "),
]


def place(source, target):
    """Links rather than copies where it can. Nothing is ever written through a link."""
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def install(root, file, damage):
    """The programs in `root`, beside a whole copy of their content with one file damaged. Gives their folder."""
    programs = root / "bin"
    programs.mkdir(parents=True)
    for name in ("tidelorn", "tidelorn-play"):
        place(BIN / name, programs / name)
    shutil.copytree(CONTENT, root / "share" / "tidelorn", copy_function=place)
    target = root / "share" / "tidelorn" / file
    pristine = target.read_bytes()
    target.unlink()
    target.write_bytes(damage(pristine))
    return programs


def meet(root, file, damage, commands):
    """Starts the game on the damaged copy, and gives what it said: its status and standard error, or its answers."""
    programs = install(root, file, damage)
    if not commands:
        result = subprocess.run([programs / "tidelorn", "--data-dir", root / "data", "--error-box"], text=True,
                                capture_output=True, timeout=PATIENCE_SECONDS, env=environment(), cwd=root)
        return result.returncode, result.stderr
    result = subprocess.run([programs / "tidelorn-play", "--data-dir", root / "data", "--save", SAVES / "Early.json"],
                            input="".join(f"{command}\n" for command in commands), text=True, capture_output=True,
                            timeout=PATIENCE_SECONDS, env=environment(), cwd=root)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()]


class Content(unittest.TestCase):
    def test_a_damaged_file_stops_the_game_with_its_name(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tidelorn-")))
        with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
            runs = [pool.submit(meet, root / str(number), file, damage, commands)
                    for number, (file, damage, commands, _) in enumerate(CASES)]
            for (file, damage, commands, message), run in zip(CASES, runs):
                with self.subTest(file=file, damage=damage.__qualname__):
                    status, said = run.result()
                    if commands == IN_THE_WINDOW:
                        self.assertEqual(status, 1, said)
                        self.assertEqual(said.count(message), 1, said)
                        told = [line for line in said.splitlines() if line.startswith("tidelorn: ")]
                        self.assertEqual(len(told), 1, said)
                        self.assertIn(message, told[0])
                        continue
                    self.assertEqual(status, 0)
                    faults = [answer["error"] for answer in said if not answer["ok"]]
                    if commands == IN_THE_DIALOG:
                        self.assertEqual(faults, [])
                        look = said[-1]
                        self.assertEqual((look["dialogs"], look["screens"]), (["ErrorModal"], []))
                        self.assertTrue(any(message in text["text"] for text in look["texts"]), look["texts"])
                        self.assertEqual(len(look["errors"]), 1, look["errors"])
                        self.assertIn(message, look["errors"][0])
                    else:
                        self.assertEqual(len(said), len(commands))
                        self.assertIn(message, faults[0])
                        self.assertEqual(faults[-1], "the game has quit")


if __name__ == "__main__":
    unittest.main()
