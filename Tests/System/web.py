"""What the game sends to its web site, and what it keeps out of its log."""

import contextlib
import http.server
import json
import struct
import threading
import unittest
import urllib.request
import zlib

from programs import SERVICE_TOKEN, SystemTest


def pixels(file):
    """The bytes of an 8-bit RGB or RGBA PNG."""
    data = file.read_bytes()
    width, _, _, colour_type = struct.unpack(">IIBB", data[16:26])
    packed, offset = b"", 8
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        packed += data[offset + 8:offset + 8 + length] if kind == b"IDAT" else b""
        offset += length + 12

    step = 4 if colour_type == 6 else 3
    rows, above, result = zlib.decompress(packed), [0] * (width + 1) * step, []
    for start in range(0, len(rows), width * step + 1):
        row = [0] * step
        for index, value in enumerate(rows[start + 1:start + 1 + width * step]):
            left, up, corner = row[index], above[index + step], above[index]
            nearest = min((left, up, corner), key=lambda guess: abs(left + up - corner - guess))
            row.append((value + (0, left, up, (left + up) // 2, nearest)[rows[start]]) % 256)
        result += row[step:]
        above = row
    return result


def distance(first, second):
    return sum(abs(a - b) for a, b in zip(pixels(first), pixels(second), strict=True))


class Web(SystemTest):
    def assert_not_logged(self, *secrets):
        log = (self.phone / "log.txt").read_text()
        for secret in secrets:
            self.assertNotIn(secret, log)

    def test_a_bug_report_arrives_whole_with_a_picture_of_the_game_alone(self):
        self.start_backend()
        form = {"email": "diver@example.org", "title": "The fish is upside down", "message": "Ça nage à l’envers, 逆さまに泳ぐ"}
        game = self.play(save="Early", options=["--size", "180x390"])
        game.do(f"shot {self.root}/game.png", "call ModalManager.ShowBugreportModal", "wait 0.3")
        for name, text in form.items():
            game.do(f"tap BugreportModal.m_Input{name.title()}", f"type {text}")
        game.do(f"shot {self.root}/dialog.png", "tap BugreportModal.m_SendButton", "until text Bugreport Sent",
                "until no dialog BugreportModal", "expect state Stats.m_ActionFeedbackClicks == 1",
                "call ModalManager.ShowBugreportModal", "wait 0.3", "expect text diver@example.org")
        game.quit()

        record, picture = sorted((self.server / "reports").iterdir())
        report = json.loads(record.read_text())
        labels = [line.partition(":")[0] for line in report.pop("stacktrace").split("\n")]
        self.assertEqual(report, {**form, "type": "bug"})
        self.assertEqual((labels[:2], labels[-1], len(labels)), (["VERSION", "BUILD"], "TIME", 11))
        self.assertLess(3 * distance(picture, self.root / "game.png"), distance(picture, self.root / "dialog.png"))
        self.assert_not_logged(form["email"], form["message"])

    def test_the_backend_refuses_a_used_code_even_to_a_new_game(self):
        self.start_backend()
        (self.server / "codes.json").write_text('{"SECRETGIFT": {"tokenRewards": "GoldLootbox*2"}}')
        self.settings["RESET_CODE"] = "STARTNEW"
        game = self.play(save="Early")
        game.enter_code("SECRETGIFT")
        game.do("until dialog RewardModal")
        game.enter_code("STARTNEW")
        game.do("start", 'expect state Stats.m_RedeemedCodes == ""')
        game.enter_code("SECRETGIFT")
        game.do("until visible CodeRedeemModal.m_ErrorText")
        game.quit()

        self.assert_not_logged("SECRETGIFT", "STARTNEW", SERVICE_TOKEN)
        analytics = (self.phone / "analytics.jsonl").read_text()
        self.assertEqual((analytics.count("SECRETGIFT"), analytics.count("STARTNEW")), (1, 0))

    def test_the_unlock_code_is_reported_at_every_use_and_recorded_once(self):
        self.settings["UNLOCK_CODE"] = "OPENEVERYGATENOW"
        game = self.play(save="Early")
        for _ in range(2):
            game.enter_code("openeverygatenow")
            game.do("until no dialog CodeRedeemModal")
        game.do('expect state Stats.m_RedeemedCodes == "OPENEVERYGATENOW"', "expect state Unlocks.m_IsShopUnlocked == true")
        game.quit()

        self.assert_not_logged("OPENEVERYGATENOW")
        lines = (self.phone / "analytics.jsonl").read_text().splitlines()
        claims = [entry for entry in map(json.loads, lines) if entry["event"] == "af_claim_code"]
        self.assertEqual([claim["af_code"] for claim in claims], ["OPENEVERYGATENOW"] * 2)

    def test_a_kill_after_the_backend_has_granted_a_code_costs_one_more_try_and_grants_it_once(self):
        backend = self.start_backend()
        (self.server / "codes.json").write_text('{"SECRETGIFT": {"tokenRewards": "GoldLootbox*2"}}')

        class KillBeforeTheAnswer(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                request = urllib.request.Request(backend.url + self.path, body, dict(self.headers), method="POST")
                with urllib.request.urlopen(request, timeout=10) as answer:
                    self.server.answer = json.load(answer)
                game.kill()

        site = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), KillBeforeTheAnswer))
        threading.Thread(target=site.handle_request, daemon=True).start()
        self.settings.update(SITE_URL=f"http://127.0.0.1:{site.server_port}", RESET_CODE="STARTNEW")
        game = self.play(save="Early")
        with contextlib.suppress(EOFError, BrokenPipeError):
            game.enter_code("SECRETGIFT")
        game.wait(timeout=30)
        self.assertEqual(site.answer["status"], "success")

        del self.settings["SITE_URL"]
        game = self.play(after=60)
        game.do('expect state Stats.m_RedeemedCodes == ""', "expect state LoginBonus.m_GoldToken == 0")
        game.enter_code("SECRETGIFT")
        game.do("until dialog RewardModal", 'expect state Stats.m_RedeemedCodes == "SECRETGIFT"',
                "expect state LoginBonus.m_GoldToken == 2", "wait 1")
        game.quit()

        game = self.play(after=120)
        game.do('expect state Stats.m_RedeemedCodes == "SECRETGIFT"', "expect state LoginBonus.m_GoldToken == 2")
        game.enter_code("STARTNEW")
        game.do("start", "expect state LoginBonus.m_GoldToken == 0")
        game.enter_code("SECRETGIFT")
        game.do("until visible CodeRedeemModal.m_ErrorText", "expect state LoginBonus.m_GoldToken == 0")
        game.quit()

    def test_a_reset_that_fails_shows_the_error_and_keeps_the_game(self):
        backend = self.start_backend()
        self.settings["RESET_CODE"] = "STARTNEW"
        game = self.play(save="Early")
        backend.end()
        game.enter_code("STARTNEW")
        game.do("until visible CodeRedeemModal.m_ErrorText")
        self.start_backend(backend.port)
        game.quit()
        self.assertEqual(self.play(after=60).state("Creatures.List.count"), 5)

    def test_a_reply_that_is_rubbish_shows_the_error(self):
        class Echo(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                self.wfile.write(f'HTTP/1.0 200 OK\r\n\r\n"{self.path}'.encode())

        site = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), Echo))
        threading.Thread(target=site.handle_request, daemon=True).start()
        self.settings["SITE_URL"] = f"http://127.0.0.1:{site.server_port}"
        game = self.play(save="Early")
        game.enter_code("SECRETGIFT")
        game.do("until visible CodeRedeemModal.m_ErrorText", "expect error The reply is malformed")
        game.quit()
        self.assert_not_logged("SECRETGIFT")


if __name__ == "__main__":
    unittest.main()
