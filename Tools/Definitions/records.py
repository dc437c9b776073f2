"""The small values that every table is made of, in the form in which the game reads them."""

from datetime import datetime, timedelta

HUGE_CONDITIONS = ("Stats_TotalEnergy", "Stats_TotalPermacoin", "Stats_TotalSeasoncoin")


def significant(value, digits=3):
    return float(f"{value:.{digits - 1}e}")


def whole(value):
    """A price or a yield as the player likes to read it: a whole number with three digits at most."""
    return significant(max(1, round(value)))


def huge(value):
    mantissa, exponent = f"{value:.6e}".split("e")
    return {"m_value": float(mantissa), "m_exponent": int(exponent)}


def energy(amount):
    return {"m_Amount": huge(amount)}


def resource(kind, amount):
    return {"m_ResourceType": kind, **energy(amount)}


def date(year, month, day):
    return {"m_Ticks": (datetime(year, month, day) - datetime.min) // timedelta(seconds=1) * 10_000_000}


def modifier(kind, value):
    return {"m_Type": kind, "m_FloatValue": value, "m_HugeNumberValue": huge(value)}


def flags(*kinds):
    return [{"m_Type": kind, "m_BoolValue": True} for kind in kinds]


def at_least(kind, target):
    operand = {"m_HugeNumberValue": huge(target)} if kind in HUGE_CONDITIONS else {"m_Value": target}
    return {"m_Type": kind, "m_Operator": "GreaterThanOrEqual", **operand}


def reward(kind, chance, **fields):
    return {"m_Type": kind, "m_Probability": chance, **fields}


def currency(amount, chance=100):
    return reward("Resource", chance, m_Resource=resource("Currency", amount))


def dna(amount, chance=100):
    return reward("Resource", chance, m_Resource=resource("Seasoncoin", amount))


def permacoin(amount, chance=100):
    return reward("Resource", chance, m_Resource=resource("Permacoin", amount))


def vip_xp(amount, chance=100):
    return reward("Resource", chance, m_Resource=resource("VIPExperiance", amount))


def share_of(kind, share, chance=100):
    return reward("ResourceRelative", chance, m_ResourceRelativeType=kind, m_ResourceRelative=share)


def skip(length, count=1, chance=100):
    return reward("TimeSkip", chance, m_TimeSkipLength=length, m_TimeSkip=count)


def chest(metal, count=1, chance=100):
    return reward("Token", chance, m_TokenType=f"{metal}Lootbox", m_Token=count)


def multiplier(factor):
    return reward("BaseMultiplier", 100, m_BaseMultiplier=factor)
