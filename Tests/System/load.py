"""The backend under real load: hundreds of clients at once, straight and behind a proxy as an operator would put it
in front, clients that never read their answers, a sign-in far too large, and a backend started with few files.
Every request is on the loopback interface. Each figure goes to stderr on a line of its own, to be copied into
Docs/Robustness.md."""

import contextlib
import errno
import http.client
import json
import os
import re
import resource
import selectors
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path

from programs import Backend, Process, SystemTest
from strangers import report

PATIENCE = 2
# A core or two for wrk leaves the others to what it measures.
WRK_THREADS = 2
PROXY = "location / { proxy_pass http://127.0.0.1:%d; }"
STATIC = 'location = /health { default_type application/json; return 200 "{}"; }'
README = Path(__file__).parents[2] / "README.md"


def program(name):
    """A program that Tools/setup installs, found on PATH or where the system keeps its daemons."""
    found = shutil.which(name) or shutil.which(name, path="/usr/sbin:/sbin")
    if not found:
        raise FileNotFoundError(f"{name} is missing: Tools/setup installs it")
    return found


def figure(text):
    """A line of its own, even after the marks of the cases that the test runner has printed."""
    print(f"\nload: {text}", file=sys.stderr, flush=True)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def health(port):
    return b"GET /health HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nConnection: close\r\n\r\n" % port


def sign_in(port, body):
    return (b"POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nContent-Type: application/json\r\n"
            b"Content-Length: %d\r\nConnection: close\r\n\r\n%s" % (port, len(body), body))


def device(name):
    return json.dumps({"device": f"{name:>040}"}).encode()


def answer(port, request, patience=PATIENCE):
    """The status of the answer to `request`, sent whole on a fresh connection before anything is read, and the
    seconds it took. The status is None if no answer came within `patience` seconds."""
    start = time.monotonic()
    reply = b""
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=patience) as client:
            client.settimeout(max(start + patience - time.monotonic(), 0.001))
            # A body that is refused from its head is not read, and the answer is there to read all the same.
            with contextlib.suppress(BrokenPipeError, ConnectionResetError):
                client.sendall(request)
            while b"\r\n" not in reply:
                client.settimeout(max(start + patience - time.monotonic(), 0.001))
                if not (chunk := client.recv(4096)):
                    break
                reply += chunk
    except OSError:
        pass
    status = re.match(rb"HTTP/1\.[01] (\d{3}) ", reply)
    return int(status[1]) if status else None, time.monotonic() - start


def answer_body(port, request):
    """The status and the body of the answer to `request`, which must be whole and short."""
    with socket.create_connection(("127.0.0.1", port), timeout=PATIENCE) as client:
        client.sendall(request)
        reply = b""
        while chunk := client.recv(65536):
            reply += chunk
    head, _, body = reply.partition(b"\r\n\r\n")
    return int(head.split()[1]), body


def probes(port, count, every):
    """Looks at the backend's health on a fresh connection every `every` seconds, each look in a thread of its own
    so that a slow one holds up none of the next. Gives the seconds of those that were answered with 200 in time."""
    answered = []
    threads = []
    start = time.monotonic()
    for index in range(count):
        time.sleep(max(start + index * every - time.monotonic(), 0))
        threads.append(threading.Thread(target=lambda: answered.append(answer(port, health(port)))))
        threads[-1].start()
    for thread in threads:
        thread.join()
    return sorted(seconds for status, seconds in answered if status == 200 and seconds < PATIENCE)


class Wrk:
    """A run of wrk, in its own figures: requests a second, socket errors by kind, and answers outside 2xx and 3xx."""

    ERRORS = re.compile(r"Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)")
    OTHER = re.compile(r"Non-2xx or 3xx responses: (\d+)")

    def __init__(self, url, clients, seconds, close=False):
        command = [program("wrk"), "-t", str(WRK_THREADS), "-c", str(clients), "-d", f"{seconds}s",
                   "--timeout", f"{PATIENCE}s", *(["-H", "Connection: close"] if close else []), url]
        run = subprocess.run(command, capture_output=True, text=True, timeout=seconds + 30)
        self.output = run.stdout + run.stderr
        assert run.returncode == 0, self.output
        # wrk leaves out the lines of errors when there are none.
        errors = self.ERRORS.search(self.output)
        other = self.OTHER.search(self.output)
        assert errors or "Socket errors" not in self.output, self.output
        assert other or "Non-2xx" not in self.output, self.output
        self.requests = int(re.search(r"(\d+) requests in", self.output)[1])
        self.per_second = float(re.search(r"Requests/sec:\s*([\d.]+)", self.output)[1])
        self.socket_errors = dict(zip(("connect", "read", "write", "timeout"),
                                      map(int, errors.groups()) if errors else (0, 0, 0, 0)))
        self.other = int(other[1]) if other else 0

    def errors(self):
        return sum(self.socket_errors.values()) + self.other

    def __str__(self):
        kinds = ", ".join(f"{kind} {count}" for kind, count in self.socket_errors.items())
        return (f"{self.per_second:.0f} requests/s, {self.requests} requests, "
                f"{sum(self.socket_errors.values())} socket errors ({kinds}), {self.other} non-2xx or 3xx")


class Nginx(Process):
    """nginx in the foreground on a free port of the loopback interface, with `locations` in its server and all its
    files in `folder`. `servers`, if given, stands in place of that server, with PORT where it is to listen."""

    def __init__(self, folder, locations, servers=None):
        folder.mkdir()
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        servers = (servers or f"server {{ listen 127.0.0.1:PORT; {locations} }}").replace("PORT", str(self.port))
        temporary = " ".join(f"{kind}_temp_path {folder / kind};" for kind in
                             ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
        # Run as root, its workers would otherwise become nobody, who cannot reach the folder.
        (folder / "nginx.conf").write_text(f"""
{"user root;" if os.geteuid() == 0 else ""}
daemon off;
worker_processes 2;
worker_rlimit_nofile 8192;
pid {folder / "nginx.pid"};
error_log {folder / "error.log"} warn;
events {{ worker_connections 4096; }}
http {{
    access_log off;
    {temporary}
    {servers}
}}
""")
        super().__init__([program("nginx"), "-p", folder, "-e", folder / "error.log", "-c", folder / "nginx.conf"],
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT,
                         process_group=0)
        deadline = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                if self.poll() is not None or time.monotonic() > deadline:
                    self.end()
                    raise RuntimeError("nginx did not start: " + (folder / "error.log").read_text())
                time.sleep(0.05)

    def end(self):
        """Stops the master, which stops its workers; whatever is left of its group is killed."""
        if self.poll() is None:
            self.terminate()
            try:
                self.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        super().end()


class NeverReaders:
    """Opens `rate` connections a second for `seconds`, from a thread of its own and without waiting on any of them.
    Each sends one whole request, in turn a look at the health and a sign-in, and then neither reads nor closes."""

    def __init__(self, port, rate, seconds):
        self.requests = [health(port) if index % 2 == 0 else sign_in(port, device(index))
                         for index in range(rate * seconds)]
        self.clients = []
        self.sent = 0
        self.took = 0.0
        self.thread = threading.Thread(target=self.open, args=(port, rate), daemon=True)
        self.thread.start()

    def open(self, port, rate):
        selector = selectors.DefaultSelector()
        start = time.monotonic()
        for index in range(len(self.requests)):
            while (left := start + index / rate - time.monotonic()) > 0:
                for key, _ in selector.select(left):
                    self.send(selector, key)
            client = socket.socket()
            client.setblocking(False)
            self.clients.append(client)
            if client.connect_ex(("127.0.0.1", port)) in (0, errno.EINPROGRESS):
                selector.register(client, selectors.EVENT_WRITE, index)
        finish = time.monotonic() + PATIENCE
        while selector.get_map() and (left := finish - time.monotonic()) > 0:
            for key, _ in selector.select(left):
                self.send(selector, key)
        self.took = time.monotonic() - start
        selector.close()

    def send(self, selector, key):
        """Its connection is made, or has failed; a request this small fits whole in the empty buffer."""
        client, request = key.fileobj, self.requests[key.data]
        selector.unregister(client)
        try:
            if client.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0 and client.send(request) == len(request):
                self.sent += 1
        except OSError:
            pass

    def close(self):
        self.thread.join()
        for client in self.clients:
            client.close()


class Load(SystemTest):
    def setUp(self):
        super().setUp()
        # Thousands of connections at once, and wrk and nginx inherit the limit.
        _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    def nginx(self, locations, servers=None):
        nginx = Nginx(self.root / "nginx", locations, servers)
        self.addCleanup(nginx.end)
        return nginx

    def test_two_hundred_clients_get_no_error_straight_or_behind_a_proxy(self):
        backend = self.start_backend()
        nginx = self.nginx(PROXY % backend.port)
        for route, url in (("straight", backend.url), ("behind nginx", nginx.url)):
            for close, way in ((True, "one request a connection"), (False, "kept alive")):
                with self.subTest(route=route, way=way):
                    run = Wrk(url + "/health", 200, 5, close=close)
                    figure(f"200 clients, {route}, {way}: {run}")
                    self.assertGreater(run.requests, 0, run.output)
                    self.assertEqual(run.errors(), 0, f"{route}, {way}: {run}")

    def test_health_answers_while_three_hundred_clients_a_second_never_read(self):
        backend = self.start_backend()
        readers = NeverReaders(backend.port, 300, 10)
        try:
            answered = probes(backend.port, 40, 0.25)
        finally:
            readers.close()
        slowest = f", slowest {answered[-1]:.2f} s" if answered else ""
        outcome = (f"{readers.sent} of {len(readers.requests)} never-readers sent in {readers.took:.1f} s; "
                   f"{len(answered)} of 40 probes answered within {PATIENCE} s{slowest}")
        figure(outcome)
        self.assertGreaterEqual(readers.sent, 0.97 * len(readers.requests), f"the flood was not delivered: {outcome}")
        self.assertGreaterEqual(len(answered), 0.97 * 40, outcome)

    def test_health_at_fifty_clients_keeps_up_with_a_fifth_of_a_static_answer(self):
        backend = self.start_backend()
        nginx = self.nginx(STATIC)
        ours = Wrk(backend.url + "/health", 50, 5)
        static = Wrk(nginx.url + "/health", 50, 5)
        ratio = ours.per_second / static.per_second
        outcome = f"backend {ours}; nginx's static answer {static}; ratio {ratio:.2f}"
        figure(f"50 clients kept alive: {outcome}")
        self.assertEqual((ours.errors(), static.errors()), (0, 0), outcome)
        self.assertGreaterEqual(ratio, 0.2, outcome)

    def test_a_sign_in_far_too_large_is_answered_at_once_and_holds_up_no_other(self):
        backend = self.start_backend()
        # About 255 kB of almost nothing.
        large = b'{"device": "%s", "x": [%s]}' % (b"l" * 40, b",".join([b"{}"] * 87000))
        bodies = {"large": large, "ordinary": device("o")}
        answers = {}

        def send(name):
            answers[name] = answer(backend.port, sign_in(backend.port, bodies[name]))

        threads = [threading.Thread(target=send, args=(name,)) for name in bodies]
        threads[0].start()
        time.sleep(0.05)
        threads[1].start()
        for thread in threads:
            thread.join()
        outcome = "; ".join(f"{name} sign-in of {len(bodies[name])} bytes: " +
                            (f"{status} after {seconds:.2f} s" if status else f"no answer within {PATIENCE} s")
                            for name, (status, seconds) in sorted(answers.items()))
        figure(outcome)
        large_status, large_seconds = answers["large"]
        self.assertIsNotNone(large_status, outcome)
        self.assertLess(large_seconds, 0.5, outcome)
        self.assertEqual(answers["ordinary"][0], 200, outcome)
        self.assertLess(answers["ordinary"][1], 0.5, outcome)

    def test_large_queries_and_reports_at_once_leave_the_backend_small(self):
        backend = self.start_backend()
        _, session = answer_body(backend.port, sign_in(backend.port, device("m")))
        session = json.loads(session)
        # Just within what the old server read of a body.
        query = b'{"keys": [%s]}' % b",".join([b'"key"'] * ((16 * 2**20 - 64) // 6))
        path = f"/v1/data/projects/tidelorn/players/{session['playerId']}/item-query"
        queries = (b"POST %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nContent-Type: application/json\r\n"
                   b"Authorization: Bearer %s\r\nContent-Length: %d\r\n\r\n%s"
                   % (path.encode(), backend.port, session["accessToken"].encode(), len(query), query))
        screenshot = b"\x89PNG\r\n\x1a\n" + os.urandom(int(7.5 * 2**20))
        form = b"".join(b'--bound\r\nContent-Disposition: form-data; name="%s"\r\n\r\n%s\r\n' % (name, text)
                        for name, text in ((b"email", b"diver@example.org"), (b"type", b"bug"), (b"title", b"Big"),
                                           (b"message", b"A large picture."), (b"stacktrace", b""),
                                           (b'screenshot"; filename="a.png', screenshot)))
        form += b"--bound--\r\n"
        report = (b"POST /feedback/ HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nContent-Type: multipart/form-data; "
                  b"boundary=bound\r\nContent-Length: %d\r\n\r\n%s" % (backend.port, len(form), form))

        outcomes = []
        for name, request, expected in (("16 MB queries", queries, 413), ("7.5 MB reports", report, 200)):
            statuses = []
            threads = [threading.Thread(target=lambda: statuses.append(answer(backend.port, request, patience=20)[0]))
                       for _ in range(4)]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
            with open(f"/proc/{backend.pid}/status") as status:
                peak = int(re.search(r"VmHWM:\s*(\d+) kB", status.read())[1]) / 1024
            outcomes.append((name, statuses, expected, peak))
        outcome = "4 clients at once of " + "; then of ".join(
            f"{name}: {sorted(statuses, key=str)}, at most {peak:.0f} MB resident" for name, statuses, _, peak in outcomes)
        figure(outcome)
        for name, statuses, expected, peak in outcomes:
            self.assertEqual(statuses, [expected] * 4, outcome)
            self.assertLess(peak, 160, outcome)

    def test_health_answers_past_three_hundred_idle_clients_from_a_start_with_few_files(self):
        backend = self.start_backend(files=(64, 4096))
        idle = [socket.create_connection(("127.0.0.1", backend.port), timeout=PATIENCE) for _ in range(300)]
        try:
            time.sleep(0.5)
            answered = probes(backend.port, 5, 0.5)
        finally:
            for client in idle:
                client.close()
        outcome = f"started with 64 of 4096 files, 300 idle clients: {len(answered)} of 5 probes answered within 2 s"
        figure(outcome)
        self.assertEqual(len(answered), 5, outcome)

        # With no room to raise the limit into, the operator hears of it.
        with open(self.root / "few.log", "w") as log:
            few = Backend(self.root / "few", 0, log, files=(64, 64))
            self.addCleanup(few.end)
            self.assertEqual(answer(few.port, health(few.port))[0], 200)
        self.assertIn("ulimit -n", (self.root / "few.log").read_text())

    def test_the_readmes_nginx_block_passes_sign_ups_saves_and_reports_through(self):
        readme = README.read_text()
        settings = dict(re.findall(r"TIDELORN_(BACKEND_\w+)=(\S+)", readme.partition("### Behind nginx")[2]
                                   .partition("```nginx")[0]))
        block = readme.partition("```nginx\n")[2].partition("```")[0]
        public = re.search(r"server_name (\S+);", block)[1]
        backend = self.start_backend(**settings)
        # Only TLS is left out: the rest is as the operator copies it.
        block = re.sub(r"listen 443 ssl;", "listen 127.0.0.1:PORT;", block)
        block = re.sub(r"\n *ssl_\w+ [^;]*;", "", block).replace("127.0.0.1:8470", f"127.0.0.1:{backend.port}")
        nginx = self.nginx("", block)

        def ask(method, path, body=b"", headers=()):
            connection = http.client.HTTPConnection("127.0.0.1", nginx.port, timeout=20)
            with contextlib.closing(connection):
                connection.request(method, path, body,
                                   {"Host": public, "Content-Type": "application/json", **dict(headers)})
                reply = connection.getresponse()
                return reply.status, reply.read()

        sessions = []
        for number in range(12):
            status, body = ask("POST", "/v1/auth/anonymous", device(f"n{number}"))
            self.assertEqual(status, 200, f"sign-up {number}: {body}")
            sessions.append(json.loads(body))
        # A save as the game writes one, its section a JSON text, at the player's limit.
        value = json.dumps({"m_Log": "w" * (int(settings.get("BACKEND_PLAYER_KB", 256)) * 1024 - 64)})
        session = sessions[0]
        items = f"/v1/data/projects/tidelorn/players/{session['playerId']}/item-"
        token = {"Authorization": f"Bearer {session['accessToken']}"}
        batch = json.dumps({"data": [{"key": "Log", "value": value}]}).encode()
        self.assertEqual(ask("POST", items + "batch", batch, token)[0], 200)
        status, body = ask("POST", items + "query", json.dumps({"keys": ["Log"]}).encode(), token)
        self.assertEqual((status, json.loads(body)["items"]), (200, {"Log": value}))
        log = (self.root / "nginx" / "error.log").read_text()
        self.assertNotIn("temporary file", log, f"a save of {len(batch)} bytes went to nginx's disk")

        picture, headers = report(7.5)
        self.assertEqual(ask("POST", "/feedback/", picture, headers)[0], 200)
        self.assertNotIn("upstream sent", (self.root / "nginx" / "error.log").read_text())
        figure(f"the README's nginx block: 12 sign-ups, a save of {len(batch)} bytes and a report of "
               f"{len(picture) / 2**20:.1f} MB through it, all answered 200")


if __name__ == "__main__":
    unittest.main()
