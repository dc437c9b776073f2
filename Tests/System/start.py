"""The player's own program, started as a player starts it: what it tells the terminal, and what it makes of the
environment."""

import os
import signal
import subprocess
import time
import unittest

from programs import BIN, SystemTest, environment

PATIENCE_SECONDS = 60


class Start(SystemTest):
    def setUp(self):
        super().setUp()
        # An ALSA that knows no card, whatever this machine has.
        self.no_card = self.root / "alsa.conf"
        self.no_card.touch()

    def start_for_real(self, *options, **variables):
        """Runs the game without a sound device until it has loaded the game that the harness has made, ends it as a
        desktop does, and gives what it wrote to the terminal."""
        log = self.phone / "log.txt"
        loads = log.read_text().count("Loader: Load Complete") if log.exists() else 0
        terminal = self.root / "terminal.txt"
        with terminal.open("w") as written:
            # Under the leak sanitizer, the known leaks of the graphics driver that it leaves out are not news either.
            sanitizer = " ".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "print_suppressions=0"]))
            game = subprocess.Popen([BIN / "tidelorn", "--data-dir", self.phone, *options], stderr=written,
                                    env={**environment(), "SDL_AUDIODRIVER": "alsa",
                                         "ALSA_CONFIG_PATH": str(self.no_card), "LSAN_OPTIONS": sanitizer,
                                         **variables})
        self.addCleanup(game.kill)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not log.exists() or log.read_text().count("Loader: Load Complete") == loads:
            self.assertIsNone(game.poll(), terminal.read_text())
            self.assertLess(time.monotonic(), deadline, "the game does not load")
            time.sleep(0.2)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0, terminal.read_text())
        return terminal.read_text()

    def test_without_a_sound_device_the_terminal_says_so_in_one_plain_line(self):
        self.play(save="Early").quit()
        said = self.start_for_real()
        self.assertRegex(said, r"\APlaying without sound(: [^\n]+)?\n\Z")
        self.assertIn("[Audio] Playing without sound", (self.phone / "log.txt").read_text())

    def test_a_restore_works_where_tmpdir_names_no_folder(self):
        backup = self.back_up_and_play_on()
        kept = set(self.phone.glob("preferences-*.db"))
        said = self.start_for_real("--restore", backup, TMPDIR=str(self.root / "missing"))
        self.assertNotIn("tidelorn: ", said)
        # What the restore replaced is kept beside it, as a plain start would not.
        self.assertTrue(set(self.phone.glob("preferences-*.db")) - kept)


if __name__ == "__main__":
    unittest.main()
