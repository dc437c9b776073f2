#!/usr/bin/env python3
"""Kills a game at random moments of a spending spree, and checks that nothing is ever left half done.

The spree is first played to its end, noting after each step a ledger of all that purchases, a code and ascents move
between the saved sections. It goes the same way every time, so whatever a kill leaves on the device, in the cloud and
in the next game must be one of those ledgers: gems taken without the goods, or stardust given without the loss, is
none. A next game that lacks the code is given one more try of it, as a player would, which must grant it.
"""

import collections
import contextlib
import json
import random
import shutil
import sqlite3
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from common import parse_options, processors
from programs import SAVES, Game, amount

SECTIONS = ["Settings", "Resources", "Creatures", "Boosts", "Achievements", "Upgrade", "LoginBonus", "Bundle", "VIP",
            "Activity", "Stats", "Unlocks", "Event"]
ASCEND = ["tap /Dock/Prestige", "wait 2.5", "tap PrestigeManager.m_ResetButton", "wait 0.5"]
CEREMONY = ["until enabled ClaimAscendModal.m_CloseButton", "wait 0.3", "tap ClaimAscendModal.m_CloseButton",
            "until no dialog", "wait 1"]
REWARD = ["until enabled RewardModal.m_ClaimButton", "wait 0.5", "tap RewardModal.m_ClaimButton", "wait 0.5"]
CODE = "TIDEGIFT"
CODES = {CODE: {"tokenRewards": "SilverLootbox*3", "timeSkipRewards": "H3*2"}}
ENTER_CODE = ["call ModalManager.ShowCodeRedeemModal", "wait 0.3", "tap CodeRedeemModal.m_CodeInputField",
              f"type {CODE}", "key Enter"]
# "away 0" sends what is pending to the cloud, which would otherwise wait for five minutes.
SPREE = [
    "start",
    "tap ActionPanel.m_ActionBoost", "wait 0.5", "tap BoosterModal.m_BoostBuyButton", "away 0", "tap Modal.m_ModalClose", "wait 0.5",
    *ENTER_CODE, "until dialog RewardModal", *REWARD,
    "tap ActionPanel.m_ActionShop", "wait 1", "tap /Pack3/Buy", *REWARD, "tap /Pack2/Buy", "away 0", *REWARD,
    "tap /Strip/TimeSkip", "wait 1", "tap /H8/Pay", "until enabled ClaimEnergyModal.m_ButtonSingleFree", "wait 0.5",
    "tap ClaimEnergyModal.m_ButtonSingleFree", "until no dialog ClaimEnergyModal",
    "tap /Strip/LoginReward", "wait 1", "tap ShopLoginRewardContent.m_ReadyButtonResource", "wait 0.5",
    "tap RewardModal.m_OpenButton", *REWARD, "tap Modal.m_ModalClose", "wait 0.5",
    *ASCEND, "tap AscendModal.m_AscendPaidButton", *CEREMONY,
    "tap /AllEnergy/Buy", "away 0", "tap /Dock/Creature", "wait 2.5",
    *ASCEND, "tap AscendModal.m_AscendButton", "wait 0.5", "tap ClaimAscendModal.m_ResetButton", *CEREMONY,
]
SIX_HOURS_AGO = 639158904000000000
# The bronze and the silver chest have been opened, so that the gold one is on offer; a token shows all the skips.
SAVE = {"LoginBonus": {f"m_LastOpened{chest}": {"m_Ticks": SIX_HOURS_AGO} for chest in ("Bronze", "Silver")},
        "Boosts": {"m_TimeSkipToken24": 1}}


def ledger(game):
    resources, stats = game["Resources"], game["Stats"]
    return json.dumps({
        "gems": [resources["m_Currency"], stats["m_TotalCurrency"]],
        "packs": [stats["m_TotalCurrencyBundles"], game["VIP"]["m_TotalXp"]],
        "boosts": [stats["m_TotalPayedBoosts"], game["Boosts"]["m_BoosterEndTime"]],
        # A skip that waits to be claimed is kept as an absence.
        "skips": [stats["m_TotalTimeSkips"], game["Activity"]["m_LastOnline"]["m_Ticks"] in range(1, SIX_HOURS_AGO)],
        "chests": [stats["m_TotalGoldChests"], game["LoginBonus"]["m_LastOpenedGold"]],
        "stardust": [resources["m_Permacoin"], stats["m_TotalPermacoin"], game["Upgrade"]],
        "ascents": [stats["m_TotalResets"], stats["m_TotalPayedResets"]],
        "code": [CODE in stats["m_RedeemedCodes"].split(","), game["LoginBonus"]["m_SilverToken"],
                 game["Boosts"]["m_TimeSkipToken3"]],
        "aquarium": [sum(creature["m_IsAlive"] for creature in game["Creatures"]["List"]),
                     amount(resources["m_Energy"]) > 1e12, game["Unlocks"]["m_IsAutomationUnlocked"]],
    })


def ledger_of_game(game):
    return ledger({section: game.state(section) for section in SECTIONS})


def ledger_on_disk(file, table):
    """A torn section fails to parse."""
    with contextlib.closing(sqlite3.connect(file)) as database:
        texts = dict(database.execute(f"SELECT key, value FROM {table}"))
    return ledger({section: json.loads(texts[section]) for section in SECTIONS})


@contextlib.contextmanager
def launched(folder, after, *options):
    game = Game(folder, after, options, {})
    try:
        yield game
    finally:
        game.end()


class Spree:
    def __init__(self, root):
        self.root = root
        self.planted = root / "planted"
        with launched(self.planted, 0, "--save", SAVES / "Middle.json", "--save", json.dumps(SAVE)) as game:
            game.do("start")
            game.quit()
        (self.planted / "codes.json").write_text(json.dumps(CODES))

        self.ledgers = []
        turning_points = []
        with launched(shutil.copytree(self.planted, root / "whole"), 2) as game:
            for index, step in enumerate(SPREE):
                game.do(step)
                if (now := ledger_of_game(game)) not in self.ledgers:
                    self.ledgers.append(now)
                    turning_points.append(index)
        self.purchases = turning_points[1:]
        self.codes = [json.dumps(json.loads(entry)["code"]) for entry in (self.ledgers[0], self.ledgers[-1])]

    def kill(self, folder, chance):
        """A write takes a millisecond, which chance alone would seldom hit, so half of the kills lie in wait for one."""
        is_ambush = chance.random() < 0.5
        index = chance.choice(self.purchases if is_ambush else range(len(SPREE)))
        with launched(folder, 2) as game:
            if index > 0:
                game.do(*SPREE[:index])
            journal = folder / chance.choice(["preferences.db-wal", "backend.db-wal"])
            size = journal.stat().st_size if is_ambush else 0
            print(*SPREE[index:], sep="\n", file=game.stdin, flush=True)
            deadline = time.monotonic() + 1
            while is_ambush and journal.stat().st_size == size and time.monotonic() < deadline:
                pass
            time.sleep(10 ** (chance.uniform(-5, -2.5) if is_ambush else chance.uniform(-3, -0.3)))

    def survive(self, seed):
        """Gives how far the device's copy, the cloud's and the next game have got, and what became of the code."""
        chance = random.Random(seed)
        folder = shutil.copytree(self.planted, self.root / str(seed))
        self.kill(folder, chance)
        # Read from a copy, so that it is the game that has to recover the databases.
        remains = shutil.copytree(folder, self.root / f"{seed}-remains")
        found = {"device": ledger_on_disk(remains / "preferences.db", "preferences"),
                 "cloud": ledger_on_disk(remains / "backend.db", "items")}
        with contextlib.closing(sqlite3.connect(remains / "backend.db")) as database:
            was_redeemed = database.execute("SELECT COUNT(*) FROM redemptions").fetchone()[0] > 0
        with launched(folder, 60) as game:
            game.do("start")
            found["next game"] = ledger_of_game(game)
            code = self.code_of(found["next game"])
            if code == "none":
                game.enter_code(CODE)
                game.do("wait 3")
                code = self.code_of(ledger_of_game(game))
                assert code == "granted", f"kill {seed}: one more try left the code {code}"
                code = "granted on one more try" + (", the backend having granted it before" if was_redeemed else "")
            assert not (errors := game.logged_errors()), f"kill {seed}: {errors}"
        for place, entry in found.items():
            assert entry in self.ledgers, f"kill {seed} left something half done ({place}): {entry}"
        shutil.rmtree(folder)
        shutil.rmtree(remains)
        return {place: self.ledgers.index(entry) for place, entry in found.items()}, code

    def code_of(self, entry):
        """The code's part of a ledger is as it was before the code, or after it."""
        code = json.loads(entry)["code"]
        return {self.codes[0]: "none", self.codes[-1]: "granted"}.get(json.dumps(code), f"torn: {code}")


def main():
    options = parse_options(__doc__, kills=500, first_seed=1, jobs=processors())
    with tempfile.TemporaryDirectory(prefix="tidelorn-kills-") as root, ThreadPoolExecutor(options.jobs) as pool:
        spree = Spree(Path(root))
        outcomes = list(pool.map(spree.survive, range(options.first_seed, options.first_seed + options.kills)))
    print(f"{len(outcomes)} kills survived. How many were found at each of the {len(spree.ledgers)} ledgers:")
    for place in outcomes[0][0]:
        counts = collections.Counter(ledgers[place] for ledgers, _ in outcomes)
        print(f"{place:>10}", *(f"{counts[index]:4}" for index in range(len(spree.ledgers))))
    for code, count in sorted(collections.Counter(code for _, code in outcomes).items()):
        print(f"{count:4} times the code was {code}")


if __name__ == "__main__":
    sys.exit(main())
