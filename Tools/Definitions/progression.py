"""The tables that follow from the curves in tuning.py: creatures and permanent upgrades."""

import tuning
from records import energy, huge, resource, significant, whole

FEMTOMETRES_PER_METRE = 1e15
IDS_PER_EVENT = 100


def along(anchors, step):
    steps = sorted(anchors)
    low, high = next(((a, b) for a, b in zip(steps, steps[1:]) if step <= b), steps[-2:])
    return anchors[low] * (anchors[high] / anchors[low]) ** ((step - low) / (high - low))


def step_cost(ladder, step):
    return tuning.FOOD_GROWTH ** (step - 1) * along(ladder.effort, step) if step > 0 else 0


def price(cost, shares, level):
    return energy(whole(cost * shares[level - 1]) if level > 0 and cost > 0 else 0)


def food_row(ladder, step, level):
    if level == 0:
        # Level 0 is never bought: its price is that of the evolution into this creature.
        evolution_share = 1 - sum(tuning.SIZE_PRICE_SHARES) - sum(tuning.SPEED_PRICE_SHARES)
        cost = step_cost(ladder, step - 1) * evolution_share
    else:
        cost = step_cost(ladder, step + 1) * tuning.FOOD_PRICE_SHARE * tuning.FOOD_PRICE_GROWTH ** (level - 2)

    food = tuning.FOOD_GROWTH**step * (4 + level) / 5 * 2 ** (level // tuning.FOOD_DOUBLES_EVERY)
    slowness = max(0, tuning.FIRST_AUTOMATIC_LEVEL - max(level, 1)) / (tuning.FIRST_AUTOMATIC_LEVEL - 1)
    return {
        "m_Level": level,
        "m_Food": energy(whole(food)),
        "m_AutoSpeed": round(1 + (tuning.FIRST_CYCLE_SECONDS - 1) * slowness, 2),
        "m_UpgradeCost": energy(whole(cost) if cost > 0 else 0),
    }


def creature(ladder, event, first_id, step):
    cost = step_cost(ladder, step)
    levels = range(len(tuning.SPEED_BONUS))
    sizes = [significant(along(ladder.metres, step + level / len(levels)) * FEMTOMETRES_PER_METRE) for level in levels]
    # The lowest creature is only ever prey, and the highest is never left behind to be fed.
    food_levels = range(tuning.MAX_FOOD_LEVEL + 1 if 0 < step < ladder.last_step else 2)
    return {
        "m_Id": first_id + step,
        "m_Name": f"Creatures/{first_id + step}",
        "m_Event": event,
        "m_SizeTable": [
            {
                "m_Level": level,
                "m_Size": resource("Size", sizes[level]),
                "m_UpgradeCost": price(cost, tuning.SIZE_PRICE_SHARES, level),
            }
            for level in levels
        ],
        "m_SpeedTable": [
            {
                "m_Level": level,
                "m_Speed": tuning.SPEED_BONUS[level],
                "m_UpgradeCost": price(cost, tuning.SPEED_PRICE_SHARES, level),
            }
            for level in levels
        ],
        "m_FoodTable": [food_row(ladder, step, level) for level in food_levels],
    }


def creatures():
    ladders = ((tuning.MAIN, "None", 0), (tuning.HALLOWEEN, "Halloween", IDS_PER_EVENT))
    return {
        "m_Creatures": [
            creature(ladder, event, first_id, step)
            for ladder, event, first_id in ladders
            for step in range(ladder.last_step + 1)
        ]
    }


def rising_multipliers(levels, first, growth):
    """Whole numbers, since the game shows income multipliers without decimals."""
    values = [first]
    for level in range(1, levels):
        values.append(max(values[-1] + 1, significant(round(first * growth**level), 2)))
    return values


def upgrade(upgrade_id, kind, first_price, price_growth, values):
    if isinstance(values, tuple):
        values = rising_multipliers(*values)
    neutral = 1 if kind.endswith("Multiplier") else 0
    prices = [0] + [significant(round(first_price * price_growth**level), 2) for level in range(len(values))]
    return {
        "m_Id": upgrade_id,
        "m_Name": f"Upgrades/{kind}_Name",
        "m_Description": f"Upgrades/{kind}_Description",
        "m_ModifierType": kind,
        "m_UpgradeTable": [
            {"m_Level": level, "m_cost": huge(cost), "m_HugeNumberValue": huge(value), "m_Value": value}
            for level, (cost, value) in enumerate(zip(prices, [neutral, *values]))
        ],
    }


def upgrades():
    return {
        "m_UpgradeData": [upgrade(upgrade_id, *row) for upgrade_id, row in enumerate(tuning.UPGRADES)],
        "m_UpgradeCosts": tuning.PAID_RESET_PRICES,
    }
