/*
 * Prices and sells the food levels of one creature left behind, and turns its table row into
 * income rates. Each recalculation reads the buy mode and event from the agent, the discount and
 * multipliers from the modifiers, and the balance from the resources. A purchase signals through a
 * static signal, so entries in other agents refresh too, and each announced change makes the agent
 * sum its income again.
 */
#include "Scripts/Game/Agents/CreatureEntry.h"

#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Sections/Creature.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Agents/CreatureAgent.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using Numbers::HugeNumber;

CreatureEntry::CreatureEntry(CreatureAgent& agent, std::shared_ptr<Creature> creature, CreatureData creatureData)
    : m_creatureAgent(&agent), m_creature(std::move(creature)), m_creatureData(std::move(creatureData)) {
    Recalculate();
    GameStateEvents::OnUpdatedCreature.Subscribe({this, &CreatureEntry::Redraw});
    OnRequestUpdate.Subscribe({this, &CreatureEntry::UpdateIfSame});
}

void CreatureEntry::Dispose() {
    // Others may still share this entry. Without the agent, Update(), CalculateFoodPerSecond() and
    // LevelUpFood() all return early.
    m_creatureAgent = {};
    GameStateEvents::OnUpdatedCreature.Unsubscribe({this, &CreatureEntry::Redraw});
    OnRequestUpdate.Unsubscribe({this, &CreatureEntry::UpdateIfSame});
}

int CreatureEntry::CreatureId() const { return m_creature->Id(); }

int CreatureEntry::CreatureFoodLevel() const { return ClampLevel(m_creatureData.FoodTable(), m_creature->FoodLevel()); }

bool CreatureEntry::IsMaxFoodLevel() const { return CreatureFoodLevel() == LastLevel(m_creatureData.FoodTable()); }

bool CreatureEntry::LevelUpFood() {
    // A changed answer means that the agent's range no longer fits, so the next energy change has
    // to run a full check.
    if (CheckIfCanAfford(false) && m_creatureAgent) m_creatureAgent->ForgetAffordableRange();
    if (!m_creatureAgent || !m_canAffordFoodUpgrade || IsMaxFoodLevel()) return false;

    // Fixed before paying, since observers of the energy change could reprice the entry and alter
    // m_foodBuyCount. At level 5 with a count of 10, the new level is 15.
    const int level = CreatureFoodLevel() + m_foodBuyCount;
    if (!ResourceManager::Instance()->RemoveEnergy(m_foodUpgradeCost, ToGameMode(m_creatureAgent->EventName()))) {
        return false;
    }
    m_creature->SetFoodLevel(level);

    // In buy mode MAX the number of levels on offer depends on the balance, which this purchase
    // has lowered, so every entry needs a new price. Otherwise only entries with this creature's
    // id do.
    auto& request =
        m_creatureAgent->BuyMode() == BuyMode::MAX ? CreatureAgent::OnRequestUpdateAllCreatures : OnRequestUpdate;
    request.Invoke(this, m_creature);
    return true;
}

void CreatureEntry::Update(bool ignoreUpdates) {
    if (!m_creatureAgent) return;
    Recalculate();
    if (!ignoreUpdates || IsMaxFoodLevel()) NotifyChange();
}

void CreatureEntry::Recalculate() {
    m_creatureAgent->ForgetAffordableRange();
    // The order is fixed: the income gain needs the level count found here, and the last check
    // needs the price.
    PriceNextPurchase();
    CalculateFoodPerSecond();
    CheckIfCanAfford(true);
}

void CreatureEntry::PriceNextPurchase() {
    const auto& table = m_creatureData.FoodTable();
    const int level = CreatureFoodLevel();
    const int levelsLeft = LastLevel(table) - level;
    const bool buysAllItCan = m_creatureAgent->BuyMode() == BuyMode::MAX;
    const int wanted = buysAllItCan ? levelsLeft : std::min(ToInt(m_creatureAgent->BuyMode()), levelsLeft);

    const Modifier discount = ModifierStore::Instance()->GetUpgradeCostPrice(m_creatureAgent->EventName());
    const HugeNumber energy = ResourceManager::Instance()->Energy();

    m_foodUpgradeCost = {};
    // Adds up the levels one by one, each discounted by itself. In MAX with prices 10, 20 and 40
    // and energy 35, it stops at two levels for 30, as three would cost 70; with energy 5 it still
    // offers one level for 10. At the last level the count and price are zero.
    for (m_foodBuyCount = 0; m_foodBuyCount < wanted; ++m_foodBuyCount) {
        const auto withNext =
            m_foodUpgradeCost + discount.ModifyValue(ClampedRow(table, level + m_foodBuyCount + 1).UpgradeCost());
        // One level is always on offer, so that the button has a price to save up for.
        if (buysAllItCan && m_foodBuyCount > 0 && energy < withNext) break;
        m_foodUpgradeCost = withNext;
    }
}

void CreatureEntry::CalculateFoodPerSecond() {
    if (!m_creatureAgent) return;

    const auto& now = ClampedRow(m_creatureData.FoodTable(), CreatureFoodLevel());
    const auto& next = ClampedRow(m_creatureData.FoodTable(), CreatureFoodLevel() + m_foodBuyCount);
    const Modifier feed = ModifierStore::Instance()->GetEnergyFeedMultiplier(m_creatureAgent->EventName());
    const Modifier afk = ModifierStore::Instance()->GetEnergyAFKMultiplier(m_creatureAgent->EventName());

    m_autoSpeed = now.AutoSpeed();
    // Feedings faster than a second count as one second: 20 food at 0.5 seconds gives 20 per
    // second, at 4 seconds 5.
    const float seconds = std::max(m_autoSpeed, 1.0f);
    m_foodPerSecond = feed.ModifyValue(now.Food());
    m_energyPerSecond = m_foodPerSecond / seconds;
    m_afkEnergyPerSecond = afk.ModifyValue(now.Food()) / seconds;
    m_foodPerSecondIncrease = feed.ModifyValue(next.Food()) - m_foodPerSecond;
    m_foodSpeedIncrease = GenerateManually() ? m_autoSpeed - next.AutoSpeed() : 0;
}

bool CreatureEntry::CheckIfCanAfford(bool ignoreUpdates) {
    // Leaves m_canAffordFoodUpgrade as it was, which is why LevelUpFood() tests for the last level
    // itself.
    if (IsMaxFoodLevel()) return false;

    const bool canAfford = ResourceManager::Instance()->Energy() >= m_foodUpgradeCost;
    if (canAfford == m_canAffordFoodUpgrade) return false;

    m_canAffordFoodUpgrade = canAfford;
    if (!ignoreUpdates) NotifyChange();
    return true;
}

void CreatureEntry::UpdateIfSame(const std::shared_ptr<Creature>& creature) {
    if (creature->Id() == CreatureId()) Update(false);
}

void CreatureEntry::NotifyChange() {
    Redraw();
    if (m_creatureAgent) m_creatureAgent->UpdateTotalAfkEarnings(false);
}

} // namespace Velmora::Games::Tidelorn::Game
