/*
 * Works out what an ascend would pay and what a paid one costs, and carries out either kind.
 * Update caches both figures, and the two resets act on the cached values. Signals drive it: a
 * change of balance only rechecks what can be afforded, while an upgrade, new modifiers or the
 * opening of the prestige view lead to a full Refresh. The items spend the permacoin that an
 * ascend pays, so they are rechecked along with the agent. Update does nothing until Init has
 * loaded the upgrade definition.
 */
#include "Scripts/Game/Agents/PrestigeAgent.h"

#include <cmath>

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/GameManager/StatisticUpdater.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using Numbers::HugeNumber;

PrestigeAgent::PrestigeAgent(Action onAgentInit, Action onAgentChange) : Agent("PrestigeAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> PrestigeAgent::Init() {
    m_upgradeDefinition = co_await DefinitionStore::Require<UpgradeDefinition>();
    for (const UpgradeData& data : m_upgradeDefinition->UpgradeData()) {
        m_prestigeItems.push_back(std::make_shared<PrestigeItem>(*this, data));
    }
    // Has to follow the definition and the items: without the first Update returns at once, and
    // its loop refreshes the second.
    Update(true);
}

void PrestigeAgent::OnEnable() {
    const auto checkPrices = [this] {
        const bool changed = CheckIfCanAfford(false);
        // CheckItems stands on the left, so that the short circuit cannot skip it when the agent's
        // own flag has already flipped.
        if (CheckItems() || changed) NotifyChange();
    };
    const auto refreshOnOpening = [this](const GameModeChangeEventArgs& change) {
        if (change.To == ORM::GameMode::Prestige) Refresh();
    };
    Observe(ResourceManager::OnPermacoinChange, {this, checkPrices});
    Observe(ResourceManager::OnCurrencyChange, {this, checkPrices});
    Observe(GameManager::OnGameModeChange, {this, refreshOnOpening});
    Observe(GameStateEvents::OnUpdatedUpgrade, {this, &PrestigeAgent::Refresh});
    // An upgrade to the reward or the price is in force only from here on.
    Observe(ModifierStore::OnModifiersUpdated, {this, &PrestigeAgent::Refresh});
}

bool PrestigeAgent::IsUnlocked() const {
    return GameState::Unlocks().IsContentUnlocked(ContentName::Prestige, GameManager::CurrentMode());
}

// Creature 10 pays a flat 6 at every size, and lower ones pay zero. Above that the reward is
// (exponent - 12) to the power 2.4, times the creature's id, and zero up to exponent 12. Creature
// 12 at exponent 16 gives 4 to the power 2.4, about 27.86, times 12, or about 334.3.
HugeNumber PrestigeAgent::BaseReward(int creatureId, int sizeExponent) {
    constexpr int REWARD_AT_MIN_LEVEL = 6;
    if (creatureId == RESET_MIN_LEVEL) return REWARD_AT_MIN_LEVEL;

    const float growth = static_cast<float>(sizeExponent) - RESET_REWARD_OFFSET;
    if (creatureId < RESET_MIN_LEVEL || growth <= 0) return {};
    return HugeNumber(std::pow(growth, RESET_REWARD_EXPONENT)) * creatureId;
}

HugeNumber PrestigeAgent::CalculateResetReward() const {
    const auto creature = GameStateCreatures::ActiveCreature();
    if (!ResourceManager::Exists() || !creature) return {};

    const int sizeExponent = ResourceManager::Instance()->Size().Amount().Exponent();
    if (sizeExponent < 0) return {};

    const HugeNumber reward = BaseReward(creature->Id(), sizeExponent);
    // The flat reward of creature 10 and the zero below it skip the multiplier.
    if (creature->Id() <= RESET_MIN_LEVEL) return reward;
    return ModifierStore::Instance()->ResetMultiplier().ModifyValue(reward).RemoveDecimals();
}

// The number of paid ascends so far picks the price, so free ones do not move it. An empty table
// throws, as it has no last price to fall back on.
HugeNumber PrestigeAgent::CalculateResetCost() const {
    const std::vector<int>& prices = m_upgradeDefinition->UpgradeCosts();
    if (prices.empty()) throw Engine::Exception("There are no prices for paid resets");

    const int paidSoFar = GameState::Stats().TotalPayedResets();
    if (paidSoFar >= std::ssize(prices)) return prices.back();
    return ModifierStore::Instance()->ResetBuyPrice().ModifyValue(ClampedRow(prices, paidSoFar)).ToInt();
}

void PrestigeAgent::Update(bool ignoreUpdates) {
    if (!m_upgradeDefinition) return;

    m_resetReward = CalculateResetReward();
    m_resetCost = CalculateResetCost();
    // Compares the balance with m_resetCost, so the new cost has to be stored first.
    CheckIfCanAfford(ignoreUpdates);
    for (const auto& item : m_prestigeItems) item->Update(true);
    NotifyChange(ignoreUpdates);
}

void PrestigeAgent::Refresh() {
    // The items go first: Update brings their flags up to date without telling their rows.
    CheckItems();
    Update(false);
}

bool PrestigeAgent::CheckIfCanAfford(bool ignoreUpdates) {
    if (!ResourceManager::Exists()) return false;

    const bool canAfford = GameState::Resources().Currency() >= m_resetCost.ToInt();
    if (canAfford == m_canAffordReset) return false;

    m_canAffordReset = canAfford;
    NotifyChange(ignoreUpdates);
    return true;
}

bool PrestigeAgent::CheckItems() {
    bool changed = false;
    // The |= makes the call for every item, where || would stop at the first change and leave the
    // later flags stale.
    for (const auto& item : m_prestigeItems) changed |= item->CheckIfCanAfford(false);
    return changed;
}

bool PrestigeAgent::Reset() {
    if (!IsUnlocked() || m_resetReward <= 0) return false;

    CountReset(false);
    GameStateCreatures::Reset();
    // Pays the reward cached by the last Update, so the recalculation has to wait until the
    // progress is gone.
    ResourceManager::Instance()->Reset(m_resetReward);
    GameManager::Instance()->Reset();

    Unlocks& unlocks = GameState::Unlocks();
    unlocks.SetIsNavigationUnlocked(false);
    unlocks.SetShowIntroFirstTap(true);
    unlocks.SetIsAutomationUnlocked(false);

    Update(false);
    // Comes last, so that listeners find the progress reset and the figures recalculated.
    OnReset.Invoke();
    return true;
}

bool PrestigeAgent::ResetPayed() {
    CheckIfCanAfford(true);
    if (!IsUnlocked() || m_resetReward <= 0 || !m_canAffordReset) return false;
    // The last step that can refuse: nothing is counted or granted until the price has been taken.
    if (!ResourceManager::Instance()->RemoveCurrency(m_resetCost.ToInt())) return false;

    CountReset(true);
    ResourceManager::Instance()->AddResource(Numbers::ResourceType::Permacoin, m_resetReward, ORM::GameMode::Prestige);
    GameState::Resources().Save(true);
    // Has to follow CountReset, whose raised count of paid ascends picks the next price.
    Update(false);
    return true;
}

// A paid ascend counts in both totals: 4 in all and 1 paid become 5 and 2. The totals saturate
// instead of overflowing, and they are kept even without a game manager, which only the statistics
// need.
void PrestigeAgent::CountReset(bool payed) {
    Stats& stats = GameState::Stats();
    stats.SetTotalResets(Engine::SaturatingAdd(stats.TotalResets(), 1));
    if (payed) stats.SetTotalPayedResets(Engine::SaturatingAdd(stats.TotalPayedResets(), 1));

    if (!GameManager::Exists()) return;
    if (const auto updater = GameManager::Instance()->StatisticUpdater()) updater->AddReset(payed);
}

} // namespace Velmora::Games::Tidelorn::Game
