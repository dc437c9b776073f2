#!/usr/bin/env python3
"""Fails when a member's name says the wrong thing about it: `m_Pascal` is a described field, named in its class's
`Describe` as it is in the code, and `m_camel` is run-time state. Names that must stay as they are, because a save or
a definition stores them or because they are the game's own, are listed below with their reason.

Usage: check_fields.py [--list] [ROOT]. With --list it prints every member of a class, and the names it is described by.
"""

import pathlib
import re
import sys

FOLDERS = ("App", "Backend", "Engine", "Platform", "Plugins", "Scripts", "Support", "Tests", "Tools")

# Members whose names keep their shape, by class. First those whose name a save, the statistics or a definition
# stores, so that renaming one would lose what players have.
STORED = {
    "HugeNumber": ("m_value", "m_exponent"),
    "EventState": ("m_currentEvent", "m_seasonPass"),
    "Settings": ("m_balancingVersion",),
    "UpgradeTable": ("m_cost",),
    "StatisticsHistoryItem": ("Timestamp", "NumberOfResets", "NumberOfPayedResets", "Currency", "Energy", "Permacoin",
                              "Seasoncoin", "Size"),
    "StatisticsItem": ("User", "History"),
    "StatisticsUser": ("Name",),
}
# Then the game's established names, odd ones too, by which the scenes, the harness and the rest of the code know them.
ESTABLISHED = {
    "AFKAgent": ("m_TimeSpan",),
    "AchievementUpdater": ("m_AchievementAgent",),
    "ActionPanel": ("m_BoostAgent", "m_BundleAgent", "m_LoginRewardAgent", "m_ShopAgent", "m_SmallTimeSkipAgent"),
    "Activity": ("m_TotalPlaytime",),
    "AppleDebugger": ("m_logText",),
    "BoostAgent": ("m_Cost",),
    "BoosterModal": ("m_BoostAgent",),
    "BundleUpdater": ("m_updateInterval",),
    "ChestInfoItem": ("m_TokenAmount",),
    "ClaimEffect": ("m_glow", "m_glow2", "m_particle", "m_particle2"),
    "CreatureContent": ("m_CreatureItems",),
    "CreatureModel": ("m_spriteRenderer",),
    "CreatureMouth": ("m_creatureModel",),
    "CustomText": ("m_ColorTween", "m_Values"),
    "DebugStatus": ("m_detailPanelRef", "m_fpsChartRef", "m_showDetailPanel"),
    "DefaultActions": ("m_Wrapper",),
    "Environment": ("m_Data",),
    "EnvironmentManager": ("m_inDuration", "m_outDuration"),
    "EvolutionSizePanel": ("m_SizeNext", "m_SizeNow"),
    "Food": ("m_creatureModel",),
    "GameManager": ("m_AchievementUpdater", "m_ActivityUpdater", "m_StatisticUpdater", "m_UnlockUpdater"),
    "GenericOpenableImage": ("m_glow", "m_glow2", "m_particle"),
    "InputTouchAction": ("m_Default", "m_DefaultActionsCallbackInterfaces", "m_Default_Drag", "m_Default_Position",
                         "m_Default_Press", "m_Default_Tap"),
    "Loader": ("m_camera", "m_canvasGroup", "m_destroyables", "m_gameTemplate", "m_networkErrorCanvasGroup",
               "m_progressBar", "m_progressText"),
    "Modal": ("m_canvas", "m_canvasGroup"),
    "ModalContent": ("m_TitleText",),
    "MovementControllerBase": ("m_creatureModel",),
    "Navigation": ("m_IsUnlocked", "m_navigationItems"),
    "NetworkReporter": ("m_noNetworkCanvasGroup",),
    "NonRenderingGraphicElement": ("m_debugMode",),
    "OpenableModel": ("m_OnOpen", "m_OnOpened"),
    "ProgressBarControl": ("m_IsProgressAnimation",),
    "RewardControl": ("m_Reward",),
    "SeasonpassContent": ("m_SeasonpassItems",),
    "ShopLoginRewardContent": ("m_LoginRewardAgent",),
    "SoundManager": ("m_PastOneShot3DSounds",),
    "StoreItem": ("m_data", "m_data1", "m_data2", "m_key"),
    "SuperBehaviour": ("m_ShowProperties",),
    "TabControl": ("m_TabItems",),
    "TabletWidthHelper": ("m_borderSize",),
    "TestHugeNumber": ("HugeNumber1", "HugeNumber2", "ResourceEnergy", "ResourcePermacoin", "ResourceSize"),
    "TimedOpening": ("m_glow", "m_glow2", "m_particle"),
    "UIDebugItem": ("m_AreaImage", "m_LineImage"),
    "UIDebugger": ("m_DebugItems",),
    "UIManager": ("m_PanelPosition", "m_UIState", "m_UIStatePrevious"),
}
KEPT = {f"{owner}.{member}" for kept in (STORED, ESTABLISHED) for owner, members in kept.items() for member in members}

# Members that a class describes through a table of its own rather than by a name in `Describe`.
DESCRIBED_BY_TABLE = {"DefinitionStore": re.compile(r"m_\w+DefinitionReference")}

ADD = re.compile(r'\bfields\.Add\(\s*"([^"]+)"\s*,\s*&([\w:]+)::(\w+)\s*\)')
TOKENS = re.compile(r'R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<!\w)\'(?:\\.|[^\'\\\n])+\'|//[^\n]*|/\*.*?\*/|^[ \t]*#'
                    r'(?:\\\n|[^\n])*', re.DOTALL | re.MULTILINE)
CLASS_HEAD = re.compile(r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:<[^{]*>)?\s*(?:final\s*)?"
                        r"(?::(?!:)([^{]*))?$", re.DOTALL)
LABEL = re.compile(r"^\s*(?:public|private|protected)\s*:(?!:)")
NOT_A_MEMBER = re.compile(r"^\s*(?:using|friend|typedef|static_assert|return|template|enum|class|struct|union)\b")


def code_of(text, keep_strings):
    """The text without comments and preprocessor lines, and without the insides of strings unless they are kept."""

    def blank(match):
        token = match[0]
        if token.startswith(("//", "/*", "#")) or not keep_strings and token[0] in "R\"'":
            return re.sub(r"[^\n]", " ", token)
        return token

    return TOKENS.sub(blank, text)


def without_nesting(text, opening, closing):
    depth, kept = 0, []
    for character in text:
        depth += character == opening
        if depth == 0:
            kept.append(character)
        depth -= character == closing and depth > 0
    return "".join(kept)


def declared(statement):
    """The members that a statement in a class body declares, if it declares any."""
    while label := LABEL.match(statement):
        statement = statement[label.end():]
    if NOT_A_MEMBER.match(statement):
        return []
    statement = without_nesting(statement, "<", ">")
    if "(" in re.split(r"[={]", statement, maxsplit=1)[0] or re.search(r"\boperator\b", statement):
        return []
    for opening, closing in ("()", "{}", "[]"):
        statement = without_nesting(statement, opening, closing)
    names = (re.search(r"\b([A-Za-z_]\w*)\s*$", part.split("=")[0]) for part in statement.split(","))
    return [name[1] for name in names if name]


def members_of(text, bases):
    """Each (class, member) that the text declares, with the line of its declaration. Adds the bases of its classes."""
    code = code_of(text, keep_strings=False)
    found = []
    # Each frame: whether it is a class body, its name, and where its current statement began.
    stack = [[False, None, 0]]
    for match in re.finditer(r"[{};]", code):
        frame = stack[-1]
        statement = code[frame[2]:match.start()]
        if match[0] == "{":
            head = None if re.search(r"\benum\b", statement) else CLASS_HEAD.search(statement)
            if head and head[2]:
                listed = without_nesting(head[2], "<", ">").split(",")
                bases.setdefault(head[1], set()).update(re.findall(r"(\w+)\s*$", base)[0] for base in listed)
            stack.append([bool(head), head and head[1], match.end()])
        elif match[0] == "}":
            inner = stack.pop() if len(stack) > 1 else frame
            following = code[match.end():].lstrip()[:1]
            # An initialiser or a lambda goes on with its statement; a body, a class or a namespace ends it.
            if inner[0] or following not in (";", ",", ")"):
                stack[-1][2] = match.end()
        else:
            if frame[0] and frame[1]:
                line = code.count("\n", 0, match.start()) + 1
                found.extend((frame[1], member, line) for member in declared(statement))
            frame[2] = match.end()
    return found


def scan(root):
    """What is described, as {(class, member): names}, and what is declared, as {(class, member): where}."""
    added, members, bases = [], {}, {}
    for folder in FOLDERS:
        for file in sorted((root / folder).rglob("*.[hc]*")):
            text = file.read_text()
            source = file.relative_to(root).as_posix()
            added.extend(ADD.findall(code_of(text, keep_strings=True)))
            for owner, member, line in members_of(text, bases):
                members.setdefault((owner, member), (source, line))
    described = {}
    for name, owner, member in added:
        # A class may describe a member of one of its bases.
        owners, seen = [owner.rpartition("::")[2]], set()
        while owners and (owners[0], member) not in members:
            seen.add(owners[0])
            owners = owners[1:] + sorted(bases.get(owners[0], set()) - seen)
        described.setdefault((owners[0] if owners else owner.rpartition("::")[2], member), set()).add(name)
    return described, members


def is_pascal(member):
    return re.fullmatch(r"m_[A-Z0-9]\w*", member) is not None


def fault(member, names):
    """What is wrong with the name of a member that is described by those names (or by none)."""
    if not names and is_pascal(member):
        return "is run-time state, so m_camel"
    if names and member.startswith("m_") and not is_pascal(member):
        return "is described, so m_Pascal"
    if names and names != {member} and any(name.startswith("m_") for name in {member, *names}):
        return f"is described as {', '.join(sorted(names))}, not by its own name"
    return None


def main():
    arguments = sys.argv[1:]
    listing = "--list" in arguments
    arguments = [argument for argument in arguments if argument != "--list"]
    root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parent.parent)
    described, members = scan(root)

    problems, lines, faulty = [], [], set()
    for owner, member in sorted(set(described) - set(members)):
        problems.append(f"{owner}.{member} is described, but declared nowhere that this check can see")
    for (owner, member), (source, line) in sorted(members.items(), key=lambda item: item[1]):
        key, pattern = f"{owner}.{member}", DESCRIBED_BY_TABLE.get(owner)
        names = described.get((owner, member)) or ({member} if pattern and pattern.fullmatch(member) else set())
        lines.append(f"{source}:{line}: {key}" + (f" described as {', '.join(sorted(names))}" if names else ""))
        if why := fault(member, names):
            faulty.add(key)
            if key not in KEPT:
                problems.append(f"{source}:{line}: {key} {why}")
    declared_keys = {f"{owner}.{member}" for owner, member in members}
    for key in sorted(KEPT - faulty):
        problems.append(f"{key} is kept, but " + ("follows the rule" if key in declared_keys else "is no member"))
    print("\n".join(lines if listing else problems), end="\n" if (lines if listing else problems) else "")
    return bool(problems) and not listing


if __name__ == "__main__":
    sys.exit(main())
