"""What every other test relies on in the player harness."""

import datetime
import json
import subprocess
import unittest

from programs import BIN, SAVES, SystemTest, environment

SAVE = SAVES / "Early.json"


class Harness(SystemTest):
    def run_harness(self, name, *options, commands=""):
        result = subprocess.run([BIN / "tidelorn-play", "--data-dir", self.root / name, "--save", SAVE, *options],
                                input=commands, env=environment(), text=True, capture_output=True, cwd=self.root)
        return result.returncode, [json.loads(line) for line in result.stdout.splitlines()]

    def test_the_same_commands_and_seed_give_the_same_picture(self):
        def picture(name, seed):
            status, _ = self.run_harness(name, "--seed", seed, commands=f"start\ntap 200 300\nwait 3\nshot {name}.png\n")
            self.assertEqual(status, 0)
            return (self.root / f"{name}.png").read_bytes()

        first = picture("first", "5")
        self.assertTrue(first == picture("again", "5"))
        self.assertTrue(first != picture("other", "6"))

    def test_a_failed_command_ends_a_script_but_not_a_conversation(self):
        commands = "wait 2\ntap PrivacyModal.m_AcceptButton\nwait soon\nstate Resources\n"
        status, answers = self.run_harness("conversation", commands=commands)
        self.assertEqual((status, [answer["ok"] for answer in answers]), (0, [True, False, False, True]))

        (self.root / "script.play").write_text(commands)
        status, answers = self.run_harness("script", "script.play")
        self.assertEqual((status, [answer["ok"] for answer in answers]), (1, [True, False]))

    def test_each_move_of_time_says_which_clocks_move(self):
        # What each move adds to the wall, boot and monotonic clocks and to the game's own; None starts from nothing.
        # By the first reboot the wall clock has been set 2940 s ahead of the game's, which takes the later of the two.
        year = 365 * 86400
        moves = [("clock -3600", -3600, 0, 0, 0), ("clock 7200", 7200, 0, 0, 0), ("away 600", 600, 600, 600, 600),
                 ("away -600", -600, 0, 0, 0), ("stall 60", 60, 60, 60, 60), ("suspend 3600", 3600, 3600, 0, 3600),
                 ("restart 60", 60, 60, None, 60), ("kill -60", -60, 0, None, 0),
                 ("reboot 86400", 86400, None, None, 86400 + 2940), ("reboot -%d" % year, -year, None, None, 0)]
        commands = "clocks\n" + "".join(f"{move}\nclocks\n" for move, *_ in moves)
        status, answers = self.run_harness("clocks", commands=commands)
        self.assertEqual(status, 0)
        self.assertTrue(all(answer["ok"] for answer in answers), answers)
        readings = [answer for answer in answers if "wall" in answer]

        def seconds(reading, clock):
            return datetime.datetime.fromisoformat(reading[clock]).timestamp()

        for (move, wall, boot, monotonic, game), before, after in zip(moves, readings, readings[1:]):
            with self.subTest(move):
                self.assertAlmostEqual(seconds(after, "wall") - seconds(before, "wall"), wall, delta=1)
                self.assertAlmostEqual(seconds(after, "game") - seconds(before, "game"), game, delta=1)
                self.assertEqual(after["bootId"] != before["bootId"], move.startswith("reboot"))
                self.assertAlmostEqual(after["boot"] - (0 if boot is None else before["boot"]), boot or 0, delta=0.1)
                self.assertAlmostEqual(after["monotonic"] - (0 if monotonic is None else before["monotonic"]),
                                       monotonic or 0, delta=0.1)


if __name__ == "__main__":
    unittest.main()
