"""The curves that set the game's pace. Edit, run generate.py, then see what `tidelorn-bot` makes of it."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Ladder:
    """One line of evolution. Curves are {step: value} anchors, joined by straight lines on a logarithmic scale."""

    last_step: int
    # What leaving a step costs in all (sizes, speeds and the evolution), in feedings of the step below it.
    effort: dict
    metres: dict


MAIN = Ladder(
    last_step=55,
    effort={1: 90, 2: 3e3, 3: 8e3, 5: 2.4e4, 9: 7e4, 10: 2e5, 11: 5e5}
    | {15: 8e6, 20: 5e8, 25: 2.5e10, 30: 4e11, 35: 6e12, 40: 4e13, 46: 3.5e14, 50: 5e15, 55: 2e16},
    metres={0: 4e-6, 3: 4e-4, 7: 8e-3, 11: 0.05, 14: 0.12, 22: 1, 41: 8, 47: 18, 52: 600, 55: 3e6, 56: 1.4e9},
)
HALLOWEEN = Ladder(
    last_step=15,
    effort={1: 90, 2: 3e3, 4: 1e5, 7: 1e6, 11: 3.5e6, 15: 7e6},
    metres={0: 2e-3, 16: 300},
)

# Each creature feeds this many times as well as the one before it.
FOOD_GROWTH = 8

MAX_FOOD_LEVEL = 100
FOOD_DOUBLES_EVERY = 25
FIRST_CYCLE_SECONDS = 6
FIRST_AUTOMATIC_LEVEL = 11
# The first food purchase as a share of the step at which it is offered, and how each level's price grows.
FOOD_PRICE_SHARE = 0.002
FOOD_PRICE_GROWTH = 1.14

# How a step's cost is divided. The evolution takes the rest.
SIZE_PRICE_SHARES = (0.055, 0.09, 0.14)
SPEED_PRICE_SHARES = (0.07, 0.11, 0.16)
SPEED_BONUS = (0.0, 0.2, 0.4, 0.6)

# Permanent upgrades, in the order of their ids: modifier, first price, price growth, and the value of each level.
# A range of multipliers is (levels, first, growth).
UPGRADES = (
    ("BaseMultiplier", 2, 1.44, (30, 2, 1.5)),
    ("EnergyFeedMultiplier", 3, 1.54, (24, 2, 1.28)),
    ("EnergyAFKMultiplier", 3, 1.54, (24, 2, 1.28)),
    ("UpgradeCostPrice", 10, 1.9, [5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60]),
    ("ShopPrice", 15, 2.2, [5, 10, 15, 20, 25, 30, 40, 50]),
    ("ResetMultiplier", 20, 1.8, [1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6]),
    ("ResetBuyPrice", 15, 2.2, [5, 10, 15, 20, 25, 30, 40, 50]),
    ("RandomClickableRate", 8, 2.4, [400, 200, 100, 50, 40, 25, 16, 10]),
)

PAID_RESET_PRICES = [50, 75, 100, 150, 200, 300, 400, 500]
