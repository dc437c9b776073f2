/*
 * Lists the values of the game state that a condition can look at, and tells which kind of target
 * each one is compared with. Unlock conditions are recognised by their range of numbers, and the
 * choice of the target's kind builds on that test. A type that is neither named in that choice nor
 * in the range gets a whole number as its target.
 */
#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The value of the game state that a condition looks at.
enum class ConditionType {
    // `None` is -1 because 0 belongs to `Creature`, so a value-initialised `ConditionType{}` means
    // `Creature`, not `None`.
    None = -1,
    Creature = 0,
    CreatureCount = 1,
    CreatureMaxCount = 2,
    UpgradeCount = 3,
    UpgradeMaxCount = 4,
    VIPLevel = 5,
    EventCreatureCount = 6,
    Resource_Energy = 200,
    Resource_Currency = 201,
    Resource_Permacoin = 202,
    Resource_Size = 203,
    Resource_Seasoncoin = 204,
    Stats_TotalRandomClickables = 300,
    Stats_TotalTimeSkips = 301,
    Stats_TotalEvolutions = 302,
    Stats_TotalChests = 303,
    Stats_TotalBronzeChests = 304,
    Stats_TotalSilverChests = 305,
    Stats_TotalGoldChests = 306,
    Stats_TotalBoosts = 307,
    // The numbers go from 307 to 309 here, so the group is no gapless run and can't be walked by
    // counting up.
    Stats_TotalCurrency = 309,
    Stats_TotalEnergy = 310,
    Stats_TotalPermacoin = 311,
    Stats_TotalBundles = 312,
    Stats_TotalCurrencyBundles = 313,
    Stats_TotalResets = 314,
    Stats_TotalPayedResets = 315,
    Stats_TotalSeasoncoin = 316,
    Stats_ActionEventClicks = 400,
    Stats_ActionFeedbackClicks = 401,
    Stats_ActionRedeemClicks = 402,
    Stats_ActionSocialClicks = 403,
    // The lower end of the range that `IsUnlockCondition` tests. An unlock condition numbered
    // below it would not be recognised as one.
    Unlocked_Automation = 500,
    Unlocked_Energy = 501,
    Unlocked_Size = 502,
    Unlocked_PermaCoin = 503,
    Unlocked_Currency = 504,
    Unlocked_Navigation = 505,
    Unlocked_Achievements = 506,
    Unlocked_CreatureDex = 507,
    Unlocked_Leaderboard = 508,
    Unlocked_Prestige = 509,
    Unlocked_Boost = 510,
    Unlocked_SmallTimeskip = 511,
    Unlocked_Loginbonus = 512,
    Unlocked_Shop = 513,
    // The upper end of that range. A new unlock condition numbered 515 would get an `Int` target
    // unless the test's upper bound moves along with it.
    Unlocked_Event = 514,
    Event_Name = 600,
    Never = 999,
};
// The members are repeated here by hand, so a new one has to be entered in both lists.
ENGINE_ENUM(ConditionType, None, Creature, CreatureCount, CreatureMaxCount, UpgradeCount, UpgradeMaxCount, VIPLevel,
            EventCreatureCount, Resource_Energy, Resource_Currency, Resource_Permacoin, Resource_Size,
            Resource_Seasoncoin, Stats_TotalRandomClickables, Stats_TotalTimeSkips, Stats_TotalEvolutions,
            Stats_TotalChests, Stats_TotalBronzeChests, Stats_TotalSilverChests, Stats_TotalGoldChests,
            Stats_TotalBoosts, Stats_TotalCurrency, Stats_TotalEnergy, Stats_TotalPermacoin, Stats_TotalBundles,
            Stats_TotalCurrencyBundles, Stats_TotalResets, Stats_TotalPayedResets, Stats_TotalSeasoncoin,
            Stats_ActionEventClicks, Stats_ActionFeedbackClicks, Stats_ActionRedeemClicks, Stats_ActionSocialClicks,
            Unlocked_Automation, Unlocked_Energy, Unlocked_Size, Unlocked_PermaCoin, Unlocked_Currency,
            Unlocked_Navigation, Unlocked_Achievements, Unlocked_CreatureDex, Unlocked_Leaderboard, Unlocked_Prestige,
            Unlocked_Boost, Unlocked_SmallTimeskip, Unlocked_Loginbonus, Unlocked_Shop, Unlocked_Event, Event_Name,
            Never);

constexpr bool IsUnlockCondition(ConditionType type) {
    // Both ends count: 500 and 514 pass, while `Stats_ActionSocialClicks` (403) and `Event_Name`
    // (600) do not. The test relies on the numbers, not on the names.
    return type >= ConditionType::Unlocked_Automation && type <= ConditionType::Unlocked_Event;
}

enum class ConditionValueType { Int, HugeNumber, Bool, EventName };

/// The kind of target that an editor shows for a type of condition.
constexpr ConditionValueType GetValueType(ConditionType type) {
    switch (type) {
        // Energy, permacoin and size take a `HugeNumber`. Currency and seasoncoin are not among
        // these cases, so they end up as `Int`, and so do their totals.
        case ConditionType::Resource_Energy:
        case ConditionType::Resource_Permacoin:
        case ConditionType::Resource_Size:
        case ConditionType::Stats_TotalEnergy:
        case ConditionType::Stats_TotalPermacoin: return ConditionValueType::HugeNumber;
        case ConditionType::Event_Name: return ConditionValueType::EventName;
        // `Never` (999) lies outside the unlock range, so without its own case it would get `Int`.
        case ConditionType::Never: return ConditionValueType::Bool;
        // `Unlocked_Boost` (510) becomes `Bool` here and `VIPLevel` (5) becomes `Int`. `None` also
        // ends up as `Int`.
        default: return IsUnlockCondition(type) ? ConditionValueType::Bool : ConditionValueType::Int;
    }
}

} // namespace Velmora::Games::Tidelorn::Core
