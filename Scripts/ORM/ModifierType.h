/*
 * Numbers the kinds of modifier and lists the same names again for the engine's enum table, so a
 * new kind goes into both lists.
 */
#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::ORM {

/// What a modifier acts on. The rules of each type are in ModifierTypeExtensions.h.
enum class ModifierType {
    // Each number is written out, so an entry added between two others leaves the rest unchanged;
    // 1 is skipped already.
    ShopPrice = 0,
    ResetBuyPrice = 2,
    ResetMultiplier = 3,
    BaseMultiplier = 4,
    EnergyFeedMultiplier = 5,
    EnergyAFKMultiplier = 6,
    UpgradeCostPrice = 7,
    RandomClickableRate = 51,
    IsLoginRewardFree = 101,
    IsSmallBoostFree = 102,
    IsRandomClickableFree = 103,
    IsBronceChestFree = 104,
    IsSilverChestFree = 105,
    IsGoldChestFree = 106,
    IsSmallTimeSkipFree = 107,
    Empty = 999,
};
ENGINE_ENUM(ModifierType, ShopPrice, ResetBuyPrice, ResetMultiplier, BaseMultiplier, EnergyFeedMultiplier,
            EnergyAFKMultiplier, UpgradeCostPrice, RandomClickableRate, IsLoginRewardFree, IsSmallBoostFree,
            IsRandomClickableFree, IsBronceChestFree, IsSilverChestFree, IsGoldChestFree, IsSmallTimeSkipFree, Empty);

} // namespace Velmora::Games::Tidelorn::ORM
