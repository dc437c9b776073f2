/*
 * Turns a stored comparison into a yes or no and a progress bar. `Evaluate` uses `m_Type` to pick
 * a value from the game state and hands it to a `Compare` overload, which sets it against the
 * matching target field. Numbers go on to `CompareValues`, which decides the outcome and orders
 * the pair so that the bar fills towards the goal, and the `Result` constructors keep the bar
 * within bounds. Nothing is cached, so each evaluation reads the current state. Counts of maxed
 * items and balances come out unmet while the definitions or managers they need are absent.
 */
#include "Scripts/Core/Structs/Condition.h"

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Definitions/UpgradeDefinition.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/ORM/Managers.h"

namespace Velmora::Games::Tidelorn::Core {

using Numbers::HugeNumber;
using Numbers::ResourceType;

namespace {

// Runs for `int` and `HugeNumber`. The braces in each return pick the `Result` constructor for
// that type, so an int bar shows the numbers themselves and a huge-number bar shows a percentage.
template <class T>
Condition::Result CompareValues(T current, CompairOperatorType comparison, T target) {
    // `std::minmax` returns references, which stay valid here because both parameters live until
    // the function returns. For Equal this makes the bar shrink with distance on either side: 3
    // against 5 reads 3/5, and 8 against 5 reads 5/8.
    const auto [smaller, larger] = std::minmax(current, target);
    switch (comparison) {
        case CompairOperatorType::Equal: return {current == target, smaller, larger};
        case CompairOperatorType::NotEqual: return {current != target, smaller, larger};
        case CompairOperatorType::GreaterThan: return {current > target, current, target};
        // The pair is swapped because the value has to fall: 8 against a target of 5 reads 5/8,
        // and at 6 it reads 5/6.
        case CompairOperatorType::LessThan: return {current < target, target, current};
        case CompairOperatorType::GreaterThanOrEqual: return {current >= target, current, target};
        case CompairOperatorType::LessThanOrEqual: return {current <= target, target, current};
        default: break;
    }
    // Without a known operator the condition is unmet, whatever the values. For 8 against 5 the
    // int form is clamped to 5/5, while the huge-number form takes its percentage from the smaller
    // and the larger value.
    if constexpr (std::same_as<T, int>) {
        return {false, current, target};
    } else {
        return {false, smaller, larger};
    }
}

/// The lowest creature of a ladder is the first one's prey, and is not counted.
int CountDiscovered(EventName event) {
    // Three unlocked creatures count as 2, and an empty list gives -1.
    return static_cast<int>(GameStateCreatures::GetUnlockedEventCreatures(event).size()) - 1;
}

// Takes the last row as the highest level, so the rows must be in ascending order. An empty table
// means not maxed, and testing for it first keeps `back()` from being called on an empty vector.
template <class Row>
bool IsAtLastRow(const std::vector<Row>& table, int level) {
    return !table.empty() && level >= table.back().Level();
}

// The parameter type matters beyond this function: `CompareCount` deduces from it which definition
// to fetch from the store.
int CountMaxedCreatures(const CreatureDefinition& definition) {
    return static_cast<int>(std::ranges::count_if(GameState::Creatures().Items(), [&](const auto& creature) {
        return IsAtLastRow(definition[creature->Id()].FoodTable(), creature->FoodLevel());
    }));
}

int CountMaxedUpgrades(const UpgradeDefinition& definition) {
    return static_cast<int>(std::ranges::count_if(GameState::Upgrades().Items(), [&](const auto& upgrade) {
        return IsAtLastRow(definition[upgrade->Id()].UpgradeTable(), upgrade->Level());
    }));
}

// Adds levels, not upgrades: levels 3, 5 and 2 give 10. The saturating sum stays at the int limit
// instead of overflowing.
int SumUpgradeLevels() {
    int sum = 0;
    for (const auto& upgrade : GameState::Upgrades().Items()) sum = Engine::SaturatingAdd(sum, upgrade->Level());
    return sum;
}

} // namespace

// A met condition shows a full bar, so 12 of 10 reads 10/10. Otherwise progress is raised to 0 and
// then capped. `std::min` and `std::max` stay defined for a negative `progressMax`, where
// `std::clamp` would get a lower bound above its upper one.
Condition::Result::Result(bool met, int progress, int progressMax)
    : IsConditionMet(met),
      Progress(met ? progressMax : std::min(std::max(progress, 0), progressMax)),
      ProgressMax(progressMax) {}

Condition::Result::Result(bool met, HugeNumber progress, HugeNumber progressMax)
    : IsConditionMet(met), Progress(met ? 100 : 0), ProgressMax(100) {
    // A zero exponent in the maximum would divide by zero below, so the bar stays at 0 of 100.
    if (met || progress.IsZero() || progressMax.Exponent() == 0) return;
    // Exponents 3 and 6 give 50 percent, and 2 and 3 give 66 after the fraction is dropped. The
    // cap at 99 keeps an unmet condition from looking finished.
    const float percent = 100 * static_cast<float>(progress.Exponent()) / static_cast<float>(progressMax.Exponent());
    Progress = static_cast<int>(std::clamp(percent, 0.0f, 99.0f));
}

std::string Condition::Result::ToString() const {
    return fmt::format("{} [{}/{}]", IsConditionMet ? "True" : "False", Progress, ProgressMax);
}

// `m_Type` decides which target counts: `m_BoolValue` for flags, `m_HugeNumberValue` for huge
// numbers, and `m_Value` for ints, creature ids and event numbers.
void Condition::Describe(Engine::Fields<Condition>& fields) {
    fields.Add("m_Type", &Condition::m_Type);
    fields.Add("m_Operator", &Condition::m_Operator);
    fields.Add("m_Value", &Condition::m_Value);
    fields.Add("m_BoolValue", &Condition::m_BoolValue);
    fields.Add("m_HugeNumberValue", &Condition::m_HugeNumberValue);
}

// The return type of each getter selects the `Compare` overload and so the target field. Changing
// a getter from int to `HugeNumber` makes its conditions read `m_HugeNumberValue` instead of
// `m_Value`.
Condition::Result Condition::Evaluate() const {
    using enum ConditionType;
    const Stats& stats = GameState::Stats();
    const Unlocks& unlocks = GameState::Unlocks();

    switch (m_Type) {
        case Creature: return OwnsCreature();
        case CreatureCount: return Compare(CountDiscovered(EventName::None));
        case CreatureMaxCount: return CompareCount(CountMaxedCreatures);
        // Compares the sum of all upgrade levels, not the number of upgrades owned.
        case UpgradeCount: return Compare(SumUpgradeLevels());
        case UpgradeMaxCount: return CompareCount(CountMaxedUpgrades);
        case VIPLevel: return Compare(GameState::VIP().Level());
        case EventCreatureCount: {
            // Outside an event the main game's creatures must not stand in for the event's.
            const EventName event = GameState::Event().CurrentEvent();
            return Compare(event == EventName::None ? 0 : CountDiscovered(event));
        }
        // `m_Value` holds the event's numeric value, so renumbering `EventName` changes what
        // existing conditions mean.
        case Event_Name: return Compare(static_cast<int>(GameState::Event().CurrentEvent()));

        case Resource_Energy: return CompareBalance(ResourceType::Energy);
        case Resource_Currency: return CompareBalance(ResourceType::Currency);
        case Resource_Permacoin: return CompareBalance(ResourceType::Permacoin);
        case Resource_Size: return CompareBalance(ResourceType::Size);
        case Resource_Seasoncoin: return CompareBalance(ResourceType::Seasoncoin);

        case Stats_TotalChests:
            // Widening the first count makes the whole sum 64-bit, so it cannot overflow before it
            // is saturated.
            return Compare(Engine::Saturated(std::int64_t{stats.TotalBronzeChests()} + stats.TotalSilverChests() +
                                             stats.TotalGoldChests()));
        case Stats_TotalRandomClickables: return Compare(stats.TotalRandomClickables());
        case Stats_TotalTimeSkips: return Compare(stats.TotalTimeSkips());
        case Stats_TotalEvolutions: return Compare(stats.TotalEvolutions());
        case Stats_TotalBronzeChests: return Compare(stats.TotalBronzeChests());
        case Stats_TotalSilverChests: return Compare(stats.TotalSilverChests());
        case Stats_TotalGoldChests: return Compare(stats.TotalGoldChests());
        case Stats_TotalBoosts: return Compare(stats.TotalBoosts());
        case Stats_TotalCurrency: return Compare(stats.TotalCurrency());
        case Stats_TotalEnergy: return Compare(stats.TotalEnergy());
        case Stats_TotalPermacoin: return Compare(stats.TotalPermacoin());
        case Stats_TotalBundles: return Compare(stats.TotalBundles());
        case Stats_TotalCurrencyBundles: return Compare(stats.TotalCurrencyBundles());
        case Stats_TotalResets: return Compare(stats.TotalResets());
        case Stats_TotalPayedResets: return Compare(stats.TotalPayedResets());
        case Stats_TotalSeasoncoin: return Compare(stats.TotalSeasoncoin());
        case Stats_ActionEventClicks: return Compare(stats.ActionEventClicks());
        case Stats_ActionFeedbackClicks: return Compare(stats.ActionFeedbackClicks());
        case Stats_ActionRedeemClicks: return Compare(stats.ActionRedeemClicks());
        case Stats_ActionSocialClicks: return Compare(stats.ActionSocialClicks());

        case Unlocked_Automation: return Compare(unlocks.IsAutomationUnlocked());
        case Unlocked_Energy: return Compare(unlocks.IsEnergyUnlocked());
        case Unlocked_Size: return Compare(unlocks.IsSizeUnlocked());
        case Unlocked_PermaCoin: return Compare(unlocks.IsPermacoinUnlocked());
        case Unlocked_Currency: return Compare(unlocks.IsCurrencyUnlocked());
        case Unlocked_Navigation: return Compare(unlocks.IsNavigationUnlocked());
        case Unlocked_Achievements: return Compare(unlocks.IsAchievementsUnlocked());
        case Unlocked_CreatureDex: return Compare(unlocks.IsCreatureDexUnlocked());
        case Unlocked_Leaderboard: return Compare(unlocks.IsLeaderboardUnlocked());
        case Unlocked_Prestige: return Compare(unlocks.IsPrestigeUnlocked());
        case Unlocked_Boost: return Compare(unlocks.IsBoostUnlocked());
        case Unlocked_SmallTimeskip: return Compare(unlocks.IsSmallTimeskipUnlocked());
        case Unlocked_Loginbonus: return Compare(unlocks.IsLoginbonusUnlocked());
        case Unlocked_Shop: return Compare(unlocks.IsShopUnlocked());
        case Unlocked_Event: return Compare(unlocks.IsEventUnlocked());
        // A type without a case is never met and reads 0/1.
        default: return false;
    }
}

// `m_Value` is a creature's id here, not an amount. With no creatures at all the answer is false,
// even for NotEqual.
Condition::Result Condition::OwnsCreature() const {
    if (GameState::Creatures().Count() == 0) return false;

    const bool isOwned = FindById(GameState::Creatures(), m_Value) != nullptr;
    if (m_Operator == CompairOperatorType::Equal) return isOwned;
    return m_Operator != CompairOperatorType::NotEqual || !isOwned;
}

template <class Definition>
Condition::Result Condition::CompareCount(int (*count)(const Definition&)) const {
    DefinitionStore* store = DefinitionStore::Instance();
    const auto definition = store && store->IsLoaded() ? store->GetDefinition<Definition>() : nullptr;
    // Until the definitions are loaded the condition is unmet, at 0/1. Both branches become a
    // `Result` because the constructor from bool is implicit while the conversion back to bool is
    // explicit.
    return definition ? Compare(count(*definition)) : false;
}

// Reads the balance of the game mode now being played, so the same condition can change its answer
// when the mode changes.
Condition::Result Condition::CompareBalance(ResourceType type) const {
    const auto* resources = ORM::Managers::Resource();
    const auto* game = ORM::Managers::Game();
    return resources && game ? Compare(resources->GetResource(type, game->GameMode()).Amount()) : false;
}

// Flags know only Equal and NotEqual; any other operator is unmet. NotEqual with a target of true
// holds while the flag is false.
Condition::Result Condition::Compare(bool flag) const {
    if (m_Operator == CompairOperatorType::Equal) return flag == m_BoolValue;
    return m_Operator == CompairOperatorType::NotEqual && flag != m_BoolValue;
}

Condition::Result Condition::Compare(int current) const { return CompareValues(current, m_Operator, m_Value); }

Condition::Result Condition::Compare(HugeNumber current) const {
    return CompareValues(current, m_Operator, m_HugeNumberValue);
}

Condition::Result ConditionExtensions::Evaluate(std::span<const Condition> conditions) {
    // An empty list counts as met, with a bar of 1/1.
    if (conditions.empty()) return true;

    Condition::Result all(true, 0, 0);
    // The loop variable's type converts each condition through `operator Result`, which evaluates
    // it once. The loop does not stop at the first failure, because the bar needs the progress of
    // the rest.
    for (const Condition::Result one : conditions) {
        all.IsConditionMet &= one.IsConditionMet;
        // Bars are added unscaled: 10/10 and 3/5 give 13/15. A huge-number condition therefore
        // weighs 100 and a flag only 1, so 50/100 with an unmet flag reads 50/101.
        all.Progress = Engine::SaturatingAdd(all.Progress, one.Progress);
        all.ProgressMax = Engine::SaturatingAdd(all.ProgressMax, one.ProgressMax);
    }
    // The fields were changed directly, so the result is built anew to pass through the
    // constructor's bounds.
    return {all.IsConditionMet, all.Progress, all.ProgressMax};
}

} // namespace Velmora::Games::Tidelorn::Core
