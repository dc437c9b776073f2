"""What the shop, the chests and the event hand out, and what it costs."""

from records import at_least, chest, currency, date, dna, flags, modifier, multiplier, permacoin, share_of, skip, vip_xp

PRICES = {
    "TimeSkip_H3": 40,
    "TimeSkip_H8": 90,
    "TimeSkip_H24": 220,
    "TimeSkip_H136": 980,
    "DailyReward_Silver": 30,
    "DailyReward_Gold": 200,
    "CollectTripleReward": 15,
    "BoostAddTime": 20,
}

# No chest holds a share of the energy: it would be measured in the main game, and could be paid into an event.
# Only the gold one holds time skips, since one lucky skip would halve the way to the first ascend.
LOOT = {
    "Bronze": [currency(15), vip_xp(10), currency(25, 20), chest("Silver", chance=25), dna(1, 10)],
    "Silver": [dna(1), vip_xp(30), dna(1, 15)],
    "Gold": [skip("H8"), dna(3), vip_xp(100), share_of("Permacoin", 0.5, 50), skip("H24", chance=10)],
    "RandomClickable": [share_of("Energy", 0.5), currency(3, 60), chest("Bronze", chance=10), dna(1, 4)],
}

# Experience on top of the level before, income multiplier, and the perk that the level adds to those below it.
VIP_LEVELS = (
    (100, 1, "IsBronceChestFree"),
    (400, 1, "IsSmallTimeSkipFree"),
    (1000, 2, "IsRandomClickableFree"),
    (2000, 2, "IsSmallBoostFree"),
    (3500, 3, "IsLoginRewardFree"),
    (6000, 3, "IsSilverChestFree"),
    (10000, 4, None),
    (17000, 5, "IsGoldChestFree"),
    (25000, 7, None),
    (35000, 10, None),
)

ADVERT_PERKS = flags(
    "IsLoginRewardFree", "IsSmallBoostFree", "IsSmallTimeSkipFree", "IsRandomClickableFree", "IsBronceChestFree"
)
WEEK_OF_GIFTS = [
    [currency(20)],
    [chest("Silver")],
    [currency(30)],
    [skip("H3", 2)],
    [currency(40)],
    [chest("Gold")],
    [currency(60), dna(2)],
]

# One step for each event creature after the first: its crown, if any, and its rewards.
SEASON_PASS = (
    (None, [currency(10)]),
    (None, [chest("Bronze")]),
    (None, [currency(15)]),
    (None, [skip("H3")]),
    ("Bronze", [dna(1), vip_xp(50)]),
    (None, [currency(25)]),
    (None, [chest("Silver")]),
    (None, [skip("H3", 2)]),
    (None, [currency(40)]),
    ("Silver", [dna(3), vip_xp(150)]),
    (None, [chest("Gold")]),
    (None, [currency(60)]),
    (None, [skip("H8")]),
    (None, [dna(5)]),
    ("Gold", [multiplier(2), currency(150)]),
)


def prices():
    return {"m_CurrenyPrices": [{"m_Key": key, "m_Value": value} for key, value in PRICES.items()]}


def lootboxes():
    return {
        "m_Lootboxes": [
            {"m_Type": kind, "m_Name": f"Offers/Lootbox_{kind}", "m_Rewards": rewards} for kind, rewards in LOOT.items()
        ]
    }


def vip():
    levels, perks = [], []
    for level, (xp, income, perk) in enumerate(VIP_LEVELS, start=1):
        perks += [perk] if perk else []
        bonuses = [
            modifier("BaseMultiplier", income),
            modifier("EnergyFeedMultiplier", 1 + level // 4),
            modifier("EnergyAFKMultiplier", 1 + level // 4),
            modifier("ResetMultiplier", (20 + level) / 20),
            modifier("ShopPrice", 3 * level),
            modifier("ResetBuyPrice", 3 * level),
            modifier("UpgradeCostPrice", 2 * level),
        ]
        levels.append({"m_Xp": xp, "m_Modifiers": bonuses + flags(*perks)})
    return {"m_Levels": levels}


def bundle(name, condition, days_on_offer, rewards=(), modifiers=(), days_in_force=0, daily=()):
    return {
        "m_Name": f"Offers/{name}_Name",
        "m_UnlockText": f"Offers/{name}_Text",
        "m_BundleTimeout": days_on_offer,
        "m_Conditions": [condition],
        "m_Modifiers": list(modifiers),
        "m_ModifierDuration": days_in_force,
        "m_Rewards": list(rewards),
        "m_RewardsDelayed": [{"m_DelayDate": day, "m_Rewards": gifts} for day, gifts in enumerate(daily, start=1)],
    }


def bundles():
    def from_creature(step):
        return at_least("CreatureCount", step)

    at_halloween = {"m_Type": "Event_Name", "m_Operator": "Equal", "m_Value": 1}
    rows = [
        bundle("Starter", from_creature(6), 3, [currency(30), chest("Silver"), vip_xp(50)]),
        bundle("NoAdverts", {"m_Type": "Never"}, 0, modifiers=ADVERT_PERKS) | {"m_IsAdvertRemoval": True},
        bundle("Daily", from_creature(9), 5, [currency(20)], daily=WEEK_OF_GIFTS),
        bundle("Growth", from_creature(16), 3, [skip("H8"), vip_xp(100)], [modifier("BaseMultiplier", 2)], 7),
        bundle("Ascend", at_least("Stats_TotalResets", 3), 3, [permacoin(50)], [modifier("ResetMultiplier", 1.25)]),
        bundle("Abyss", from_creature(32), 5, [currency(100), chest("Gold")], [modifier("EnergyAFKMultiplier", 2)]),
        bundle("Legend", from_creature(46), 7, [multiplier(2), dna(10), vip_xp(500)]),
        bundle("Halloween", at_halloween, 0, [currency(31), chest("Silver")], [modifier("UpgradeCostPrice", 10)], 14),
    ]
    return {"m_Bundles": [{"m_Id": position, **row} for position, row in enumerate(rows)]}


def events():
    steps = [{"m_Rewards": rewards} | ({f"m_Is{crown}": True} if crown else {}) for crown, rewards in SEASON_PASS]
    halloween = {
        "m_Key": "Halloween",
        "m_Name": "Offers/Event_Halloween",
        "m_Icon": "Events/HalloweenIcon",
        "m_Tint": "#ff8a2b",
        "m_StartTime": date(2024, 10, 20),
        "m_EndTime": date(2024, 11, 6),
        "m_SeasonPass": steps,
    }
    return {"m_Events": [halloween]}
