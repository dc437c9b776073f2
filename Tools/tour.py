#!/usr/bin/env python3
"""Visits the game's screens and dialogs, and reports each text that does not fit, lacks a glyph or shows a raw
placeholder, and each logged error.

    Tools/tour.py                        every language, theme, device and stage of the game
    Tools/tour.py de Light tablet Late   only the tours that have all of these
    Tools/tour.py ja phone --shots DIR   with a picture of every stop
"""

import argparse
import itertools
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
CHOICES = (("en", "fr", "de", "ja", "ko"), ("Dark", "Light"), ("phone", "tablet"), ("Early", "Late"))
DURING_THE_EVENT = "2026-10-25T12:00:00Z"


def stop(name, *commands, seconds=0.6):
    """Whatever the commands lead to is checked once it has settled."""
    return [*commands, f"wait {seconds}", "expect fits", f"shot {name}.png"]


def pages(name, middle, count):
    """The rest of a scrolling list."""
    return [command for page in range(count) for command in stop(f"{name}-{page + 2}", f"wheel {middle} -5", seconds=0.1)]


def route(is_late, width, height):
    middle = f"{width // 2} {height // 2}"
    close = ["tap Modal.m_ModalClose[-1]", "wait 0.4"]
    claim = ["tap RewardModal.m_ClaimButton", "wait 0.4"]

    def drag_panel(y):
        return f"drag /Content/Handle {width // 2} {y} 0.3"

    yield stop("aquarium", "start")
    yield stop("buy-modes", "tap CreatureContent.m_BuyModeDropdownControl") + ["tap /List/Option[2]", "wait 0.4"]
    yield stop("creatures", drag_panel(0)) + pages("creatures", middle, 10 if is_late else 0)
    yield stop("dex", "tap /Dock/Dex") + pages("dex", middle, 12)
    yield stop("achievements", "tap /Dock/Achievement") + pages("achievements", middle, 6)
    yield stop("achievements-done", "tap /Strip/AchievementClosed")
    if is_late:
        yield stop("overview", "tap /Dock/Overview") + pages("overview", middle, 2)
    yield [drag_panel(height - 1), "wait 0.4"]

    yield stop("settings", "tap StatusPanel.m_SettingsButton")
    yield stop("languages", "tap SettingsModal.m_LanguageDropdown") + ["tap 5 5", "wait 0.4"]
    yield stop("profile", "tap SettingsModal.m_UsernameButton") + ["tap AchievementsCard.m_CloseButton", "wait 0.4"]
    yield stop("credits", "tap SettingsModal.m_CreditsButton") + ["tap CreditsModal.m_CloseButton", "wait 0.4"] + close
    yield stop("code", "call ModalManager.ShowCodeRedeemModal") + ["tap CodeRedeemModal.m_CloseButton", "wait 0.4"]
    yield stop("report", "call ModalManager.ShowBugreportModal") + ["tap BugreportModal.m_CancelButton", "wait 0.4"]
    yield stop("dna", "call ModalManager.ShowDNAModal") + close
    yield stop("boost", "tap ActionPanel.m_ActionBoost") + close

    yield stop("chests", "tap ActionPanel.m_ActionChest", seconds=1)
    if is_late:
        yield stop("offers", "tap /Strip/Bundle") + pages("offers", middle, 1)
        yield stop("pack", "tap /Pack6/Buy", "until visible RewardModal.m_ClaimButton") + claim
        yield stop("time-skips", "tap /Strip/TimeSkip") + stop("vip", "tap /Strip/VIP") + close
    else:
        yield stop("no-advert", "advert fail", "tap ShopLoginRewardContent.m_ReadyButtonAd", "until dialog IconModal")
        yield close + close + ["advert reward"]

    # That pack has made the late player a VIP, who is spared the adverts.
    collect = "ClaimEnergyModal.m_ButtonDoubleFree" if is_late else "ClaimEnergyModal.m_ButtonSingleFree"
    yield stop("offline", "away 10800", f"until enabled {collect}") + [f"tap {collect}", "until no dialog"]
    # The quarter hours that ended while away recharged nothing, so the small skip waits for the next one.
    yield stop("time-skip", "until 900 visible ActionPanel.m_ActionTimeSkip", "tap ActionPanel.m_ActionTimeSkip")
    yield [f"until enabled {collect}", "wait 0.4", f"tap {collect}", "until no dialog"] if is_late else close
    yield stop("star", "call ClickableManager.OnSpawn", "until 60 visible RandomClickable.m_ShootingStar",
               "tap RandomClickable.m_ShootingStar", "until dialog RandomClickableModal")
    if not is_late:
        yield stop("error", "advert close", "tap RandomClickableModal.m_OpenVideoButton", "until dialog ErrorModal")
        return
    yield close

    yield stop("event", "tap ActionPanel.m_ActionModeSwitch", seconds=2.5)
    yield stop("season-pass", "tap /Dock/Seasonpass", "wait 0.4", drag_panel(0)) + pages("season-pass", middle, 2)
    yield [drag_panel(height // 2), "wait 0.4", "tap ActionPanel.m_ActionModeSwitch", "wait 2.5"]

    yield stop("prestige", "tap /Dock/Prestige", seconds=2.5)
    for side, start, end in (("left", 20, width - 20), ("right", width - 20, 20), ("far-right", width - 20, 20)):
        yield stop(f"prestige-{side}", f"drag {start} {height // 2} {end} {height // 2} 0.5", seconds=1)
    yield stop("prestige-help", "tap PrestigeManager.m_HelpButton") + ["tap PrestigeManager.m_HelpButton", "wait 0.6"]
    yield stop("ascend", "tap PrestigeManager.m_ResetButton") + stop("confirm", "tap AscendModal.m_AscendButton")
    yield stop("ascended", "tap ClaimAscendModal.m_ResetButton", "until enabled ClaimAscendModal.m_CloseButton")
    yield stop("new-start", "tap ClaimAscendModal.m_CloseButton", seconds=2.5)


def first_start(language):
    """Until a game is loaded, the language is the device's."""
    yield [f"locale {language}", "set GAME_SERVICES_FAILED_LOGINS 2"]
    yield stop("loading", seconds=0.1) + stop("privacy", "until dialog PrivacyModal")
    yield stop("sign-in", "tap PrivacyModal.m_AcceptButton", "until visible APIManager.m_SignInLocalyButton")
    yield ["expect error Automatic Login Unsuccessful", "tap APIManager.m_SignInLocalyButton"]
    yield stop("tap-hint", "start")
    yield stop("drag-hint", "tap 270 300", "until 300 visible /Drag/Caption")


def side_trips(is_late):
    """What the route cannot reach, each with the sections that it needs instead of the stage's."""
    if not is_late:
        rich = {"Resources": {"m_Energy": "1e12"}}
        upgrades = ["tap CreatureContent.m_SizeLevelButton", "wait 0.2", "tap CreatureContent.m_SpeedLevelButton", "wait 0.2"]
        yield rich, ["start", *upgrades * 3] + stop("evolution", "tap CreatureContent.m_EvolutionControl", seconds=2)
        yield {}, stop("advert", "start", "tap ActionPanel.m_ActionBoost", "wait 0.5", "tap BoosterModal.m_BoostAdButton")
        return
    yield {"Settings": {"m_balancingVersion": 0}}, stop("old-save", "start", "expect dialog ChoiceModal")
    owned = {"Bundle": [{"m_Id": 2, "m_UnlockTime": {"m_Ticks": 1}, "m_BuyTime": {"m_Ticks": 1}}]}
    yield owned, stop("daily-gift", "start", "until dialog RewardBundleModal", seconds=2)
    finished = {"Event": {"m_currentEvent": 1, "m_seasonPass": [True] * 99}}
    yield finished, stop("finished-pass", "start", "tap ActionPanel.m_ActionModeSwitch", "wait 2.5", "tap /Dock/Seasonpass",
                         "until visible SeasonpassContent.m_Completed")


def slideshow():
    """Only the developer panel has a switch for it."""
    yield ["start", "tap 14 221", "wait 0.2", "key F1"]
    for slide in ("Eat", "Evolve", "Ascend"):
        yield stop(f"slide-{slide}", f"until 60 visible /Slides/{slide}/Caption")


def play(program, options, save, commands):
    """Returns the faults that it met."""
    with tempfile.TemporaryDirectory() as folder:
        if save:
            Path(folder, "save.json").write_text(json.dumps(save))
            options = [*options, "--save", "save.json"]
        run = subprocess.run([program, "--data-dir", "data", *options], cwd=folder, text=True,
                             input="\n".join([*commands, "look"]) + "\n", capture_output=True)

    answers = [json.loads(line) for line in run.stdout.splitlines()]
    faults = []
    for command, answer in zip(commands, answers):
        if answer["ok"]:
            continue
        faults.append(f"{command}: {answer['error']}")
        if command != "expect fits":
            break  # The tour has lost its way, and what follows says nothing.
    if run.returncode != 0 or len(answers) != len(commands) + 1:
        faults.append(f"ended with status {run.returncode} after {len(answers)} commands: {run.stderr[-2000:]}")
    else:
        faults += [f"logged: {error}" for error in answers[-1]["errors"]]
    return faults


def tour(program, shots, language, theme, device, stage):
    name = "-".join((language, theme, device, stage))
    width, height = (1280, 800) if device == "tablet" else (540, 1170)
    options = ["--now", DURING_THE_EVENT, "--size", f"{width}x{height}"] + ["--tablet"] * (device == "tablet")
    save = json.loads((ROOT / "Tests" / "Play" / "Saves" / f"{stage}.json").read_text())
    save["Settings"].update(m_LanguageCode=language, m_Theme=theme)

    def visit(stops, saved, *more_options):
        steps = itertools.chain(*stops)
        commands = [step.replace("shot ", f"shot {shots}/{name}-") for step in steps if shots or "shot " not in step]
        return [f"{name}: {fault}" for fault in play(program, [*options, *more_options], saved, commands)]

    faults = visit(route(stage == "Late", width, height), save)
    for sections, steps in side_trips(stage == "Late"):
        settings = save["Settings"] | sections.get("Settings", {})
        faults += visit([steps], save | sections | {"Settings": settings})
    if stage == "Early":
        faults += visit(first_start(language), None) + visit(slideshow(), save, "--developer")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("only", nargs="*", metavar="CHOICE")
    parser.add_argument("--program", type=Path, default=ROOT / "build" / "release" / "bin" / "tidelorn-play")
    parser.add_argument("--shots", type=lambda path: Path(path).resolve(), metavar="DIR")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()

    tours = [choices for choices in itertools.product(*CHOICES) if set(arguments.only) <= set(choices)]
    if not tours:
        parser.error(f"name at most one of each: {CHOICES}")
    if arguments.shots:
        arguments.shots.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        results = pool.map(lambda choices: tour(arguments.program.resolve(), arguments.shots, *choices), tours)
        faults = list(itertools.chain(*results))
    print(*faults, f"{len(tours)} tours, {len(faults)} faults", sep="\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
