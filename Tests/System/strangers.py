"""What the backend refuses to strangers: the pages of other sites, names that were made to point at it, and whoever
would fill its disk. Every request is a real one on the loopback interface."""

import contextlib
import http.client
import json
import unittest

from programs import Backend, SystemTest

JSON = {"Content-Type": "application/json"}
ELSEWHERE = "https://elsewhere.example"
PNG = b"\x89PNG\r\n\x1a\n"


def device(number):
    return json.dumps({"device": f"{number:040}"})


def form(screenshot=PNG):
    """A bug report as the game's form sends it."""
    parts = {"email": "diver@example.org", "type": "bug", "title": "The fish is upside down", "message": "It is.",
             "stacktrace": ""}
    body = b"".join(f'--bound\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n{text}\r\n'.encode()
                    for name, text in parts.items())
    body += b'--bound\r\nContent-Disposition: form-data; name="screenshot"; filename="a.png"\r\n'
    body += b"Content-Type: image/png\r\n\r\n" + screenshot + b"\r\n--bound--\r\n"
    return body, {"Content-Type": "multipart/form-data; boundary=bound"}


def report(megabytes):
    return form(PNG + b"x" * int(megabytes * 2**20))


class Strangers(SystemTest):
    def ask(self, backend, method, path, body="", headers=()):
        """The status and the body of the answer. A Host among the headers replaces the one of the address."""
        with contextlib.closing(http.client.HTTPConnection("127.0.0.1", backend.port, timeout=20)) as connection:
            # A body that is refused from its head is not read, and its answer may come before it is all sent.
            with contextlib.suppress(BrokenPipeError, ConnectionResetError):
                connection.request(method, path, body, dict(headers))
            answer = connection.getresponse()
            return answer.status, answer.read()

    def sign_up(self, backend, number, headers=JSON):
        return self.ask(backend, "POST", "/v1/auth/anonymous", device(number), headers)

    def notices(self, setting):
        """The lines of the backend's log that name the setting of a limit."""
        return [line for line in (self.root / "backend.log").read_text().splitlines() if setting in line]

    def test_pages_of_other_sites_and_names_that_point_here_reach_nothing(self):
        backend = self.start_backend()
        own = f"127.0.0.1:{backend.port}"
        _, session = self.sign_up(backend, 1)
        session = json.loads(session)
        batch = f"/v1/data/projects/tidelorn/players/{session['playerId']}/item-batch"
        signed = {**JSON, "Authorization": f"Bearer {session['accessToken']}"}
        items = '{"data": [{"key": "Stats", "value": "{}"}]}'

        cases = [
            ("POST", "/v1/auth/anonymous", device(2), JSON, 200),
            ("POST", "/v1/auth/anonymous", device(3), {**JSON, "Origin": f"http://{own}"}, 200),
            ("POST", "/v1/auth/anonymous", device(4), {**JSON, "Origin": ELSEWHERE}, 403),
            ("POST", "/v1/auth/anonymous", device(5), {"Content-Type": "text/plain", "Origin": ELSEWHERE}, 403),
            ("POST", "/v1/auth/anonymous", device(6), {**JSON, "Origin": f"http://127.0.0.1:{backend.port + 1}"}, 403),
            ("POST", batch, items, {**signed, "Origin": ELSEWHERE}, 403),
            ("POST", batch, items, signed, 200),
            ("POST", "/feedback/", *form(), 200),
            ("POST", "/feedback/", form()[0], {**form()[1], "Origin": f"http://{own}"}, 200),
            ("POST", "/feedback/", form()[0], {**form()[1], "Origin": ELSEWHERE}, 403),
            ("POST", "/feedback/", form()[0], {**form()[1], "Origin": "null"}, 403),
            ("GET", "/", "", {}, 200),
            ("GET", "/feedback?stacktrace=x", "", {"Host": f"localhost:{backend.port}"}, 200),
            ("GET", "/", "", {"Host": f"rebound.example:{backend.port}"}, 421),
            ("GET", "/health", "", {"Host": "rebound.example"}, 421),
            ("POST", batch, items, {**signed, "Host": f"rebound.example:{backend.port}"}, 421),
            ("POST", "/feedback/", form()[0], {**form()[1], "Host": "rebound.example", "Origin": "http://rebound.example"},
             421),
        ]
        for method, path, body, headers, status in cases:
            with self.subTest(method=method, path=path, headers=headers):
                self.assertEqual(self.ask(backend, method, path, body, headers)[0], status)
        self.assertEqual(len(list((self.server / "reports").glob("*.json"))), 2)

        # Behind a proxy, which passes on the Host that the browser sent.
        proxied = Backend(self.root / "proxied", 0, BACKEND_PUBLIC_URLS="https://tidelorn.example.org")
        self.addCleanup(proxied.end)
        public = {**JSON, "Host": "tidelorn.example.org", "Origin": "https://tidelorn.example.org"}
        self.assertEqual(self.sign_up(proxied, 7, public)[0], 200)
        self.assertEqual(self.sign_up(backend, 7, public)[0], 421)
        self.assertEqual(self.sign_up(proxied, 8, {**public, "Host": "elsewhere.example"})[0], 421)

    def test_what_takes_json_takes_nothing_else(self):
        backend = self.start_backend()
        cases = [(None, 415), ("text/plain", 415), ("application/x-www-form-urlencoded", 415),
                 ("application/jsonp", 415), ("text/json", 415), ("application/json", 200),
                 ("Application/JSON; charset=utf-8", 200)]
        for number, (media, status) in enumerate(cases):
            with self.subTest(media=media):
                headers = {"Content-Type": media} if media else {}
                self.assertEqual(self.sign_up(backend, number, headers)[0], status)
                self.assertEqual(self.ask(backend, "POST", "/v1/auth/refresh", '{"refreshToken": "x"}', headers)[0],
                                 401 if status == 200 else status)

    def test_three_hundred_sign_ups_in_a_row_from_one_address_are_not_all_accepted(self):
        with open(self.root / "backend.log", "w") as log:
            backend = self.start_backend(log=log)
            statuses = [self.sign_up(backend, number)[0] for number in range(300)]
            self.assertEqual((statuses[:10], set(statuses[10:])), ([200] * 10, {429}))
            self.assertEqual([self.sign_up(backend, number)[0] for number in range(10)], [200] * 10,
                             "a player who comes again is no new one")
            self.assertEqual(len(self.notices("BACKEND_SIGN_UPS_PER_MINUTE")), 1)

    def test_a_full_backend_takes_no_new_player_but_lets_its_own_in(self):
        with open(self.root / "backend.log", "w") as log:
            backend = self.start_backend(log=log, BACKEND_PLAYERS=3)
            self.assertEqual([self.sign_up(backend, number)[0] for number in range(6)], [200] * 3 + [507] * 3)
            self.assertEqual(self.sign_up(backend, 0)[0], 200)
            code = json.dumps({"device": f"{9:040}", "code": f"{9:040}"})
            self.assertEqual(self.ask(backend, "POST", "/v1/auth/code", code, JSON)[0], 507)
            self.assertEqual(len(self.notices("BACKEND_PLAYERS")), 1)

    def test_bug_reports_are_capped_each_and_in_all_and_the_log_says_so_once_each_time(self):
        with open(self.root / "backend.log", "w") as log:
            backend = self.start_backend(log=log, BACKEND_REPORTS_MB=20)
            def send(megabytes):
                return self.ask(backend, "POST", "/feedback/", *report(megabytes))[0]

            self.assertEqual(send(8.5), 413)
            self.assertEqual([send(7) for _ in range(4)], [200, 200, 507, 507])
            kept = sorted((self.server / "reports").iterdir())
            self.assertLessEqual(sum(file.stat().st_size for file in kept), 20 * 2**20)

            for file in kept[:2]:
                file.unlink()
            self.assertEqual([send(7), send(7)], [200, 507])
            self.assertEqual(len(self.notices("BACKEND_REPORTS_MB")), 2,
                             "once when they filled up, and once more after room was made")


if __name__ == "__main__":
    unittest.main()
