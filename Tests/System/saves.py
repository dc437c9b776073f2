"""A saved game outlives outages, kills and broken disks, and follows its player."""

import collections
import contextlib
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sqlite3
import threading
import time
import unittest
import urllib.request
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime

from programs import BIN, SAVES, START, Backend, SystemTest, amount, environment, stored

MARGIN_SECONDS = 30
SECTIONS = ["Settings", "Resources", "Creatures", "Boosts", "Achievements", "Upgrade", "LoginBonus", "Bundle", "VIP",
            "Activity", "Stats", "Unlocks", "Event"]
KEEPING_KILLS = 50


def stored_but_the_clock(folder):
    """The preference store without the game clock's mark, which every launch moves on."""
    values = stored(folder)
    values.pop("GameClock")
    return values


def sections(file):
    """The saved game in a preference store, which must hold all of it."""
    with contextlib.closing(sqlite3.connect(f"file:{file}?mode=ro", uri=True)) as database:
        rows = dict(database.execute("SELECT key, value FROM preferences"))
    return {section: rows[section] for section in SECTIONS}


def dated_copies(folder):
    return sorted(folder.glob("preferences-*.db"))


def drafts(folder):
    return sorted(file.name for file in folder.glob("preferences-*") if file.suffix != ".db")


def untouched(file):
    """What must stay as it is when a file is only read: its bytes and times, and the absence of a journal beside it."""
    status = file.stat() if file.exists() else None
    return (status and (status.st_mtime_ns, status.st_ctime_ns), file.is_file() and file.read_bytes(),
            sorted(other.name for other in file.parent.glob(f"{file.name}?*")))


def folder_state(folder):
    return {file.name: untouched(file)[:2] for file in folder.iterdir()}


class Saves(SystemTest):
    def second_device(self, after):
        tablet = self.root / "tablet"
        tablet.mkdir()
        shutil.copy(self.phone / "account", tablet)
        game = self.launch(tablet, after=after)
        game.do("until dialog PrivacyModal", "wait 0.3", "tap PrivacyModal.m_AcceptButton", "start")
        return game

    def start_for_real(self, **keywords):
        """The player's own program must refuse to start, and this gives its message."""
        result = subprocess.run([BIN / "tidelorn", "--data-dir", self.phone], env=environment(), text=True,
                                capture_output=True, timeout=60, **keywords)
        self.assertEqual(result.returncode, 1, result.stderr)
        return result.stderr

    def test_nothing_is_lost_in_an_outage_and_a_second_device_gets_it_all(self):
        backend = self.start_backend()
        game = self.play(save="Early")
        backend.end()
        game.do("wait 45", "away 5", "wait 2", "expect error Error while saving data")
        earned = amount(game.state("Stats.m_TotalEnergy"))
        creatures = game.state("Creatures")
        game.quit()

        self.start_backend(backend.port)
        game = self.play(after=60)
        game.do("expect log The Cloud Save is as this device left it")
        self.assertGreaterEqual(amount(game.state("Stats.m_TotalEnergy")), earned)
        self.assertEqual(game.logged_errors(), [])
        game.quit()

        other = self.second_device(after=90)
        self.assertGreaterEqual(amount(other.state("Stats.m_TotalEnergy")), earned)
        self.assertEqual(other.state("Creatures"), creatures)

    def test_what_was_bought_in_an_outage_survives_a_quick_return(self):
        backend = self.start_backend()
        rich = '{"Resources": {"m_Energy": {"m_value": 1, "m_exponent": 12}}}'
        game = self.play(options=["--save", SAVES / "Early.json", "--save", rich])
        game.do("tap CreatureContent.m_SizeLevelButton", "wait 1")
        backend.end()
        game.do("tap CreatureContent.m_SizeLevelButton", "wait 5")
        creatures = game.state("Creatures")
        game.quit()

        self.start_backend(backend.port)
        game = self.play(after=20)
        self.assertEqual(game.state("Creatures"), creatures)
        self.assertEqual(game.logged_errors(), [])
        self.assertEqual(dated_copies(self.phone), [])

    def test_two_devices_playing_at_once_leave_one_whole_game_in_the_cloud_and_keep_the_other(self):
        self.start_backend()
        rich = '{"Resources": {"m_Energy": {"m_value": 1, "m_exponent": 12}}}'
        phone = self.play(options=["--save", SAVES / "Early.json", "--save", rich])
        tablet = self.second_device(after=5)
        tablet.do("wait 2")
        played = {name: phone.state(name) for name in ("Creatures", "Stats")}

        # The tablet buys, and its game goes to the cloud; the phone, which has not seen it, pauses and saves its own.
        tablet.do("tap CreatureContent.m_SizeLevelButton", "wait 1", "away 0", "wait 1")
        self.assertNotEqual(tablet.state("Creatures"), played["Creatures"])
        phone.do("away 0", "wait 3")
        bought, reloaded = tablet.state("Creatures"), phone.state("Creatures")
        tablet.quit()
        phone.quit()

        with contextlib.closing(sqlite3.connect(f"file:{self.server / 'backend.db'}?mode=ro", uri=True)) as database:
            cloud = dict(database.execute("SELECT key, value FROM items"))
        self.assertIn({section: cloud[section] for section in SECTIONS},
                      [sections(folder / "preferences.db") for folder in (self.phone, self.root / "tablet")],
                      "the cloud holds a mixture of the two games")
        kept = [sections(copy) for copy in dated_copies(self.phone)]
        self.assertTrue(any(json.loads(game["Creatures"]) == played["Creatures"] and
                            amount(json.loads(game["Stats"])["m_TotalEnergy"]) >= amount(played["Stats"]["m_TotalEnergy"])
                            for game in kept), "the phone's own game is not kept")
        self.assertEqual(reloaded, bought, "the phone plays on with a game that the cloud no longer holds")

    def test_two_devices_a_year_apart_on_one_account_take_turns_and_each_plays_on_with_the_others_game(self):
        # The tablet's clock runs a year ahead of the phone's. Whichever played last, the other goes on with its game:
        # a device that has not played since its last sync takes the cloud's, however its clock reads.
        year = 365 * 86400
        self.start_backend()
        rich = '{"Resources": {"m_Energy": {"m_value": 1, "m_exponent": 12}}}'
        buy = ("tap CreatureContent.m_SizeLevelButton", "wait 1", "away 0", "wait 2")
        phone = self.play(options=["--save", SAVES / "Early.json", "--save", rich])
        phone.do(*buy)
        phone.quit()

        # Nothing tells a clock that has run ahead from a year away.
        tablet = self.second_device(after=year + 60)
        tablet.do("until dialog ClaimEnergyModal", "until text 1y", "wait 0.5",
                  "doubletap ClaimEnergyModal.m_ButtonSingleFree", "wait 1.3", "until 3 no dialog")
        self.assertEqual(tablet.state("Creatures"), json.loads(sections(self.phone / "preferences.db")["Creatures"]))
        tablet.do(*buy)
        bought = tablet.state("Creatures")
        tablet.quit()

        phone = self.play(after=120)
        self.assertEqual(phone.state("Creatures"), bought, "the phone went on with its own game")
        phone.do("wait 2", "expect no dialog ClaimEnergyModal")
        phone.do(*buy)
        bought = phone.state("Creatures")
        phone.quit()

        tablet = self.play(self.root / "tablet", after=year + 180)
        self.assertEqual(tablet.state("Creatures"), bought, "the tablet went on with its own game")
        tablet.quit()
        for folder in (self.phone, self.root / "tablet"):
            self.assertEqual(dated_copies(folder), [], "a game that gave way to one played later was kept aside")

    def test_an_unreachable_backend_is_told_once_and_leaves_the_save_alone(self):
        backend = self.start_backend()
        self.play(save="Early").quit()
        backend.end()
        before = stored_but_the_clock(self.phone)

        game = self.launch(after=600)
        game.do("until text No connection", "wait 3", "expect no dialog", "expect fits", 'tap "Quit the game"',
                "expect quit")
        game.quit()
        self.assertEqual(stored_but_the_clock(self.phone), before)

    def test_refusing_privacy_quits_and_keeps_neither_game_nor_account(self):
        game = self.launch()
        game.do("until dialog PrivacyModal", "wait 0.3", "away 5", "tap PrivacyModal.m_DenyButton", "expect quit")
        game.quit()
        self.assertEqual(stored_but_the_clock(self.phone),
                         {"PrivacyAccepted": 0, "ApplePrivacyAccepted": 0, "LoginLocal": 0})
        for name in ("account", "device", "analytics.jsonl"):
            self.assertFalse((self.phone / name).exists(), name)

    def test_a_killed_game_always_loads_whole_and_recent(self):
        chance = random.Random(4)
        start = (START - datetime(1, 1, 1)).total_seconds()
        now = 0
        history = []
        for life in range(8):
            game = self.play(save=None if life else "Early", after=now)
            self.assertEqual(game.logged_errors(), [])
            self.assertEqual(game.state("Creatures.List.count"), 5)
            loaded = amount(game.state("Stats.m_TotalEnergy"))
            for time, earned in history:
                if time < history[-1][0] - MARGIN_SECONDS - 2:
                    self.assertGreaterEqual(loaded, earned)

            # A pause writes every section to the device and to the cloud, so most of this time goes on saving.
            history = []
            threading.Timer(chance.uniform(0.05, 0.5), game.kill).start()
            with self.assertRaises((EOFError, BrokenPipeError)):
                while True:
                    game.do("wait 0.5", "away 0" if life % 2 else "wait 0")
                    now += 0.5
                    history.append((now, amount(game.state("Stats.m_TotalEnergy"))))
            game.end()

            # From a copy, so that it is the game that has to recover the database.
            mirror = stored(shutil.copytree(self.phone, self.root / f"life{life}"))
            self.assertGreaterEqual(int(mirror["LastUpdated"]) - start, now - 2)
            for time, earned in history:
                if time < now - 1:
                    self.assertGreaterEqual(amount(json.loads(mirror["Stats"])["m_TotalEnergy"]), earned)
            now = int(mirror["LastUpdated"]) - start + 2

    def test_a_kill_while_a_replaced_game_is_kept_leaves_all_of_it_or_nothing(self):
        self.play(save="Middle").quit()
        planted = shutil.copytree(self.phone, self.root / "planted")
        replaced = sections(planted / "preferences.db")

        def survive(seed):
            # Without its backend's store, the cloud is empty and a new game replaces the one on the device.
            folder = shutil.copytree(planted, self.root / f"kill{seed}", ignore=shutil.ignore_patterns("backend.db*"))
            outcome = self.kill_while_keeping(folder, random.Random(seed))
            for copy in dated_copies(folder):
                self.assertEqual(sections(copy), replaced, f"kill {seed} left {copy.name}")

            game = self.play(folder, after=120)
            self.assertEqual(game.logged_errors(), [])
            game.quit()
            self.assertEqual(drafts(folder), [], f"kill {seed}")
            self.assertIn(replaced, [sections(copy) for copy in dated_copies(folder)], f"kill {seed}")
            shutil.rmtree(folder)
            return outcome

        with ThreadPoolExecutor(4) as pool:
            outcomes = collections.Counter(pool.map(survive, range(KEEPING_KILLS)))
        # Else the kills have missed the moment that matters.
        self.assertGreater(outcomes["during the copy"], KEEPING_KILLS // 10, outcomes)

    def kill_while_keeping(self, folder, chance):
        game = self.launch(folder, after=60)
        print("start", file=game.stdin, flush=True)
        deadline = time.monotonic() + 30
        while not any(name.startswith("preferences-") for name in os.listdir(folder)):
            self.assertLess(time.monotonic(), deadline, "no copy of the replaced game is being made")
        time.sleep(10 ** chance.uniform(-4, -0.7))
        game.end()
        return "during the copy" if drafts(folder) or not dated_copies(folder) else "after it"

    def test_a_restore_only_reads_its_file_and_refuses_one_without_a_game_by_name(self):
        self.play(save="Middle").quit()
        for file in self.phone.glob("backend.db*"):
            file.unlink()
        self.play(after=60).quit()
        [backup] = dated_copies(self.phone)
        replaced = sections(backup)

        foreign = self.root / "foreign.db"
        with contextlib.closing(sqlite3.connect(foreign)) as database, database:
            database.execute("CREATE TABLE notes(text)")
            database.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
            database.execute("INSERT INTO preferences VALUES ('VIP', '{}')")
        unreadable = shutil.copy(backup, self.root / "unreadable.db")
        with contextlib.closing(sqlite3.connect(unreadable)) as database, database:
            database.execute("UPDATE preferences SET value = '{\"List\": [' WHERE key = 'Creatures'")
        damaged = self.root / "damaged.db"
        damaged.write_bytes(backup.read_bytes()[:4096] + b"\xff" * 8192)
        empty = self.root / "empty.db"
        empty.touch()
        for file in (foreign, unreadable, damaged, empty, self.root / "missing.db", self.server):
            self.server.mkdir(exist_ok=True)
            before, folder = untouched(file), folder_state(self.phone)
            result = subprocess.run([BIN / "tidelorn", "--data-dir", self.phone, "--restore", file], env=environment(),
                                    text=True, capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn(str(file), result.stderr)
            self.assertEqual(untouched(file), before, file.name)
            self.assertEqual(folder_state(self.phone), folder, file.name)

        before = untouched(backup)
        self.restore(backup)
        self.assertEqual(untouched(backup), before)
        self.assertEqual(json.loads(stored(self.phone)["Creatures"]), json.loads(replaced["Creatures"]))

    def restore(self, file):
        """Starts the player's own program with `--restore`, and ends it once the game has loaded."""
        log = self.phone / "log.txt"
        loads = log.read_text().count("Loader: Load Complete")
        game = subprocess.Popen([BIN / "tidelorn", "--data-dir", self.phone, "--restore", file], env=environment(),
                                stderr=subprocess.DEVNULL)
        self.addCleanup(game.kill)
        deadline = time.monotonic() + 60
        while log.read_text().count("Loader: Load Complete") == loads:
            self.assertLess(time.monotonic(), deadline, "the restored game does not load")
            time.sleep(0.2)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0)

    def test_a_restore_keeps_the_game_that_gave_way_once_and_none_that_it_is_already(self):
        # Device and cloud agree on a game with more in it than the backup.
        backup = self.back_up_and_play_on()
        replaced = sections(self.phone / "preferences.db")
        self.assertNotEqual(replaced, sections(backup))

        self.restore(backup)
        [kept] = dated_copies(self.phone)
        self.assertEqual(sections(kept), replaced)

        kept.unlink()
        self.restore(shutil.copy(self.phone / "preferences.db", self.root / "again.db"))
        self.assertEqual(dated_copies(self.phone), [])

    def test_a_second_process_is_turned_away(self):
        game = self.play(save="Early")
        self.assertIn("in use by another process", self.start_for_real())
        game.do("wait 2")
        self.assertEqual(game.logged_errors(), [])

    def test_the_stores_in_use_turn_a_second_process_away_when_all_else_is_deleted(self):
        stores = {f"{name}.db{journal}" for name in ("preferences", "backend") for journal in ("", "-wal", "-shm")}
        backend = Backend(self.server, 0)
        self.addCleanup(backend.end)
        game = self.play(save="Early")
        for folder in (self.phone, self.server):
            for path in folder.iterdir():
                if path.name not in stores:
                    shutil.rmtree(path) if path.is_dir() else path.unlink()

        self.assertIn("in use by another process", self.start_for_real())
        second = subprocess.run([BIN / "tidelorn-backend", "--data-dir", self.server], env=environment(),
                                text=True, capture_output=True, timeout=60)
        self.assertEqual((second.returncode, second.stdout), (1, ""))
        self.assertIn("in use by another process", second.stderr)
        with urllib.request.urlopen(f"{backend.url}/health", timeout=10) as answer:
            self.assertEqual(answer.status, 200)

        game.do("wait 2", "away 0")
        self.assertEqual(game.logged_errors(), [])
        earned = game.state("Stats.m_TotalEnergy")
        game.quit()
        self.assertEqual(json.loads(stored(self.phone)["Stats"])["m_TotalEnergy"], earned)

    def test_a_full_disk_stops_the_start_and_destroys_nothing(self):
        self.play(save="Early").quit()
        before = stored(self.phone)
        # Python ignores the signal that goes with the limit, and the child is left to do the same.
        message = self.start_for_real(restore_signals=False,
                                      preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0)))
        self.assertIn("disk full", message)
        self.assertEqual(stored(self.phone), before)

    def test_every_file_of_the_data_folder_is_for_its_owner_alone(self):
        def modes_after_a_start(after):
            game = self.play(save="Early", after=after)
            game.do("wait 3")
            game.quit()
            return {file.name: oct(file.stat().st_mode & 0o777) for file in self.phone.iterdir()}

        self.assertEqual({name: mode for name, mode in modes_after_a_start(0).items() if mode != "0o600"}, {})
        # As an earlier version left it.
        (self.phone / "log.txt").chmod(0o644)
        self.assertEqual(modes_after_a_start(60)["log.txt"], "0o600")
        self.assertEqual((self.phone / "log.txt").read_text().count("Loader: Load Complete"), 2)

    def test_a_disk_that_fills_up_during_play_is_told_once_each_time_and_leaves_no_draft(self):
        game = self.play(save="Middle")
        achievements = self.phone / "achievements.json"
        game.logged_errors()

        def play_with_disk(is_full):
            limit = 0 if is_full else resource.RLIM_INFINITY
            resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))
            game.do("monkey 300")
            errors = [error for error in game.logged_errors() if "achievements.json" in error]
            self.assertEqual([file.name for file in self.phone.glob("*.new")], [])
            return errors

        for _ in range(2):
            before = achievements.read_text()
            self.assertEqual(len(play_with_disk(is_full=True)), 1)
            self.assertEqual(achievements.read_text(), before)
            self.assertEqual(play_with_disk(is_full=False), [])
            self.assertNotEqual(achievements.read_text(), before)
        game.quit()

    def play_rich(self):
        rich = '{"Resources": {"m_Energy": {"m_value": 1, "m_exponent": 12}}}'
        game = self.play(options=["--save", SAVES / "Early.json", "--save", rich])
        game.do("wait 2")
        return game

    def buy_levels(self, game):
        """A size level and a speed level. Gives the creatures with them, and the look of each notice that came up
        meanwhile, which it closes."""
        def levels(creatures):
            return [sum(creature[f"m_{kind}Level"] for creature in creatures["List"]) for kind in ("Size", "Speed")]

        before = game.state("Creatures")
        notices = []
        for kind in ("Size", "Speed"):
            seen = game.do(f"tap CreatureContent.m_{kind}LevelButton", "wait 2", "look")
            if "ErrorModal" in seen["dialogs"]:
                notices.append(seen)
                game.do("tap ErrorModal.m_CloseButton", "wait 1")
            elif "ChoiceModal" in seen["dialogs"]:
                notices.append(seen)
                game.do("tap ChoiceModal.m_AcceptActionButton", "wait 1")
        after = game.state("Creatures")
        self.assertEqual(levels(after), [level + 1 for level in levels(before)])
        return after, notices

    def assert_told(self, seen, part, dialog="ErrorModal"):
        """Of what a look has seen."""
        self.assertIn(dialog, seen["dialogs"])
        told = [text for text in seen["texts"] if part in text["text"]]
        self.assertEqual(len(told), 1, seen["texts"])
        self.assertTrue(told[0]["fits"], told[0])

    def assert_told_safe(self, seen):
        """That the game was written back, which is no error and has nothing to report."""
        self.assert_told(seen, "folder was taken away", dialog="ChoiceModal")
        self.assert_told(seen, "Your game is safe", dialog="ChoiceModal")
        shown = [text["text"] for text in seen["texts"]]
        self.assertFalse({"Something went wrong", "Report"} & set(shown), shown)

    def assert_started_again_with(self, creatures):
        """The next start holds the game as it was bought, and is no first run."""
        game = self.launch(after=60)
        game.do("wait 5", "expect no dialog PrivacyModal", "start")
        self.assertEqual(game.state("Creatures"), creatures)
        self.assertEqual(game.logged_errors(), [])
        game.quit()

    def test_a_data_folder_deleted_or_moved_away_in_play_is_written_back_whole(self):
        for case in ("deleted", "moved"):
            with self.subTest(case):
                self.phone = self.root / case
                moved = self.root / f"{case} away"
                game = self.play_rich()
                shutil.rmtree(self.phone) if case == "deleted" else self.phone.rename(moved)
                creatures, notices = self.buy_levels(game)
                game.do("wait 2", "away 0", "wait 2", "expect no dialog")
                self.assertEqual(game.logged_errors(), [])
                if case == "moved":
                    left = untouched(moved / "preferences.db"), untouched(moved / "backend.db")
                game.quit()
                self.assert_started_again_with(creatures)
                self.assertEqual(len(notices), 1)
                self.assert_told_safe(notices[0])
                for name in ("account", "device", "lock"):
                    self.assertTrue((self.phone / name).is_file(), name)
                if case == "moved":
                    self.assertEqual((untouched(moved / "preferences.db"), untouched(moved / "backend.db")), left,
                                     "what was moved away has been written to")

    def test_a_data_folder_that_cannot_be_written_back_is_told_and_written_out_once_it_can_be(self):
        def file_in_its_place(game, is_in_place):
            if is_in_place:
                shutil.rmtree(self.phone)
                self.phone.write_text("not a folder")
            else:
                self.phone.unlink()

        def full_disk(game, is_full):
            if is_full:
                shutil.rmtree(self.phone)
            limit = 0 if is_full else resource.RLIM_INFINITY
            resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))

        for case, block in {"a file in its place": file_in_its_place, "a full disk": full_disk}.items():
            with self.subTest(case):
                self.phone = self.root / case
                game = self.play_rich()
                block(game, True)
                creatures, notices = self.buy_levels(game)
                self.assertEqual(len(notices), 1)
                self.assert_told(notices[0], "Is the disk full?")
                game.do("wait 3", "expect no dialog")
                self.assertFalse((self.phone / "preferences.db").exists())
                game.logged_errors()

                block(game, False)
                game.do("wait 2")
                self.assert_told_safe(game.do("look"))
                self.assertEqual(json.loads(stored(self.phone)["Creatures"]), creatures)
                game.quit()
                self.assert_started_again_with(creatures)

    def test_a_damaged_database_is_left_alone_and_the_advice_brings_the_game_back(self):
        self.play(save="Early").quit()
        file = self.phone / "preferences.db"
        damaged = file.read_bytes()[:4096] + b"\xff" * 8192
        file.write_bytes(damaged)
        self.assertIn("preferences.db is damaged", self.start_for_real())
        self.assertEqual(file.read_bytes(), damaged)

        file.rename(self.root / "damaged.db")
        game = self.launch(after=60)
        game.do("until dialog PrivacyModal", "wait 0.3", "tap PrivacyModal.m_AcceptButton", "start")
        self.assertEqual(game.state("Creatures.List.count"), 5)


if __name__ == "__main__":
    unittest.main()
