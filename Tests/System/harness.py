"""What every other test relies on in the player harness."""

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


if __name__ == "__main__":
    unittest.main()
