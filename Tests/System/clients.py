"""Clients that are slow, or never finish their request, hold up neither the backend's other clients nor its end.
A connection that sends nothing for ten seconds is closed; one that keeps sending a little is left to a proxy in
front of the backend, which a public one needs."""

import contextlib
import json
import os
import select
import socket
import sqlite3
import threading
import time
import unittest
import urllib.request

from programs import SystemTest, amount, stored

PATIENCE = 2
DEADLINE = 10


class Drippers:
    """Clients that send the start of a request and then a byte a second, or nothing at all, until they are hung up
    on, stopped, or a minute has passed."""

    STARTS = ((b"", b""),
              (b"POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ", b"x"),
              (b"POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 900\r\n\r\n{\"device\": \"",
               b"d"))

    def __init__(self, port, count):
        self.opened = time.monotonic()
        self.clients = [socket.create_connection(("127.0.0.1", port)) for _ in range(count)]
        for index, client in enumerate(self.clients):
            client.sendall(self.STARTS[index % len(self.STARTS)][0])
        self.dropped = {}
        self.stopped = threading.Event()
        self.thread = threading.Thread(target=self.drip, daemon=True)
        self.thread.start()

    def drip(self):
        for tick in range(240):
            if self.stopped.wait(0.25):
                return
            for index, client in enumerate(self.clients):
                if index in self.dropped:
                    continue
                try:
                    if select.select([client], [], [], 0)[0] and not client.recv(4096):
                        raise ConnectionResetError
                    if tick % 4 == 3:
                        client.send(self.STARTS[index % len(self.STARTS)][1])
                except OSError:
                    self.dropped[index] = time.monotonic() - self.opened

    def close(self):
        self.stopped.set()
        self.thread.join()
        for client in self.clients:
            client.close()


def ask(url, path, body=None, token=None):
    """The status and the JSON of the answer, after no more than PATIENCE seconds."""
    headers = {"Content-Type": "application/json", **({"Authorization": f"Bearer {token}"} if token else {})}
    data = None if body is None else json.dumps(body).encode()
    with urllib.request.urlopen(urllib.request.Request(url + path, data, headers), timeout=PATIENCE) as reply:
        return reply.status, json.loads(reply.read())


def listening_ports(pid):
    """The TCP ports on which that process listens."""
    sockets = set()
    for descriptor in os.listdir(f"/proc/{pid}/fd"):
        with contextlib.suppress(FileNotFoundError):
            sockets.add(os.readlink(f"/proc/{pid}/fd/{descriptor}").removeprefix("socket:[").removesuffix("]"))
    with open(f"/proc/{pid}/net/tcp") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    return [int(row[1].rpartition(":")[2], 16) for row in rows if row[3] == "0A" and row[9] in sockets]


class Clients(SystemTest):
    def drippers(self, port, count):
        drippers = Drippers(port, count)
        self.addCleanup(drippers.close)
        return drippers

    def sign_in_and_save(self, url, device):
        status, session = ask(url, "/v1/auth/anonymous", {"device": device * 40})
        self.assertEqual(status, 200)
        path = f"/v1/data/projects/p/players/{session['playerId']}/item-batch"
        status, _ = ask(url, path, {"data": [{"key": "A", "value": device}]}, session["accessToken"])
        self.assertEqual(status, 200)

    def test_a_client_that_sends_nothing_for_ten_seconds_is_dropped(self):
        backend = self.start_backend()
        drippers = self.drippers(backend.port, 3)

        # Slow, but whole in time.
        device = json.dumps({"device": "s" * 40}).encode()
        request = (b"POST /v1/auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nContent-Type: application/json\r\n"
                   b"Content-Length: %d\r\n\r\n%s" % (backend.port, len(device), device))
        with socket.create_connection(("127.0.0.1", backend.port)) as client:
            for start in range(0, len(request), len(request) // 6 + 1):
                client.sendall(request[start:start + len(request) // 6 + 1])
                time.sleep(1)
            self.assertTrue(client.recv(4096).startswith(b"HTTP/1.1 200 "))

        while time.monotonic() - drippers.opened < DEADLINE + PATIENCE:
            time.sleep(0.25)
        self.assertEqual(sorted(drippers.dropped), [0], "those that still send hang on")
        self.assertTrue(DEADLINE - 0.5 < drippers.dropped[0] < DEADLINE + PATIENCE, drippers.dropped)

    def test_sixty_four_clients_that_hang_on_delay_no_one_else(self):
        backend = self.start_backend()
        drippers = self.drippers(backend.port, 64)
        time.sleep(1)
        for device in "abcd":
            start = time.monotonic()
            self.sign_in_and_save(backend.url, device)
            self.assertEqual(ask(backend.url, "/health")[0], 200)
            self.assertLess(time.monotonic() - start, PATIENCE)
            time.sleep(0.5)
        self.assertEqual(drippers.dropped, {}, "they all still hang on")

    def test_sigterm_ends_the_backend_at_once_with_its_store_whole(self):
        backend = self.start_backend()
        self.sign_in_and_save(backend.url, "a")
        drippers = self.drippers(backend.port, 64)
        # And bug reports half-way through their pictures.
        uploads = [socket.create_connection(("127.0.0.1", backend.port)) for _ in range(4)]
        for upload in uploads:
            self.addCleanup(upload.close)
            upload.sendall(b"POST /feedback/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; "
                           b"boundary=bound\r\nContent-Length: 7000000\r\n\r\n--bound\r\n" + b"x" * 2_000_000)
        time.sleep(1)
        self.assertEqual(drippers.dropped, {})

        start = time.monotonic()
        backend.terminate()
        self.assertEqual(backend.wait(timeout=DEADLINE), 0)
        self.assertLess(time.monotonic() - start, PATIENCE)

        self.assertFalse((self.server / "backend.db-wal").exists(), "the journal is folded into the store")
        with contextlib.closing(sqlite3.connect(self.server / "backend.db")) as database:
            self.assertEqual(database.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
            self.assertEqual(database.execute("SELECT key, value FROM items").fetchall(), [("A", "a")])

    def test_the_game_quits_at_once_while_clients_hang_on_to_its_own_backend(self):
        game = self.play(save="Early")
        game.do("wait 10")
        earned = amount(game.state("Stats.m_TotalEnergy"))
        [port] = listening_ports(game.pid)
        self.sign_in_and_save(f"http://127.0.0.1:{port}", "a")
        drippers = self.drippers(port, 64)
        time.sleep(1)
        self.assertEqual(drippers.dropped, {})

        start = time.monotonic()
        game.communicate(timeout=DEADLINE)
        self.assertEqual(game.returncode, 0)
        self.assertLess(time.monotonic() - start, PATIENCE)
        self.assertGreaterEqual(amount(json.loads(stored(self.phone)["Stats"])["m_TotalEnergy"]), earned)


if __name__ == "__main__":
    unittest.main()
