/*
 * Keeps one ladder's prices, entries and income in step with the save. A refresh fetches the
 * active creature, prices its upgrades, checks them against the energy, rebuilds the entries if
 * that creature is another one, and sums their income. Purchases check again, pay, then write the
 * new state. Energy changes take a shorter path: the last check leaves a range of balances within
 * which no answer can change, and only a balance outside it brings a full check. Whatever alters a
 * price or level must therefore forget that range.
 */
#include "Scripts/Game/Agents/CreatureAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/AnalyticsManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using Numbers::Resource;

CreatureAgent::CreatureAgent(Core::EventName eventName, Action onAgentInit, Action onAgentChange, Action onListChange)
    : Agent("CreatureAgent"), m_eventName(eventName) {
    Start(std::move(onAgentInit), std::move(onAgentChange));
    OnCreatureListChange.Subscribe(onListChange);
}

Engine::Task<> CreatureAgent::Init() {
    // Entries read the buy mode and the modifiers while they are being built, so both must be in
    // place before the first update.
    m_buyMode = GameState::Settings().BuyMode();
    co_await ModifierStore::WaitForInitialization();
    co_await Update(true);
}

void CreatureAgent::OnEnable() {
    const auto startEvolving = [this] {
        m_isEvolving = true;
        NotifyChange();
    };
    const auto finishEvolving = [this] {
        m_isEvolving = false;
        Update(false);
    };
    // Entries store their discounted prices, and Update() does not reprice the ones it keeps. They
    // go first, then Update() reprices the player's creature and sums the income.
    const auto reprice = [this] {
        UpdateAllCreatures();
        Update(false);
    };
    Observe(GameStateEvents::OnUpdatedCreature, {this, &CreatureAgent::RecalculateIncome});
    Observe(GameStateEvents::OnUpdatedVIP, {this, &CreatureAgent::RecalculateIncome});
    Observe(GameStateEvents::OnUpdatedSettings, {this, [this] { Update(false); }});
    Observe(ResourceManager::OnEnergyChange, {this, &CreatureAgent::OnEnergyChange});
    Observe(GameManager::OnEvolutionStart, {this, startEvolving});
    Observe(GameManager::OnEvolutionEnd, {this, finishEvolving});
    Observe(OnRequestUpdateAllCreatures, {this, &CreatureAgent::UpdateAllCreatures});
    Observe(ModifierStore::OnModifiersUpdated, {this, reprice});
}

void CreatureAgent::OnDisable() {
    for (const auto& entry : m_creatureEntries) entry->Dispose();
}

void CreatureAgent::SetEventName(Core::EventName eventName) {
    m_eventName = eventName;
    Update(false);
}

void CreatureAgent::SetBuyMode(Core::BuyMode buyMode) {
    m_buyMode = buyMode;
    GameState::Settings().SetBuyMode(buyMode);
    UpdateAllCreatures();
}

int CreatureAgent::CreatureId() const { return m_activeCreature ? m_activeCreature->Id() : 0; }

int CreatureAgent::CreatureSizeLevel() const {
    return m_activeCreature ? ClampLevel(m_activeCreatureData.SizeTable(), m_activeCreature->SizeLevel()) : 0;
}

int CreatureAgent::CreatureSpeedLevel() const {
    return m_activeCreature ? ClampLevel(m_activeCreatureData.SpeedTable(), m_activeCreature->SpeedLevel()) : 0;
}

bool CreatureAgent::IsMaxSizeLevel() const {
    return m_isLastCreature || CreatureSizeLevel() == LastLevel(m_activeCreatureData.SizeTable());
}

bool CreatureAgent::IsMaxSpeedLevel() const {
    return m_isLastCreature || CreatureSpeedLevel() == LastLevel(m_activeCreatureData.SpeedTable());
}

bool CreatureAgent::LevelUpSize() {
    CheckIfCanAfford(false);
    // Pay() stands last because it takes the energy, so nothing after it may refuse the purchase.
    // The level is clamped to the table, so below the maximum one more level still has a row.
    if (!CanAffordSizeUpgrade() || IsMaxSizeLevel() || !Pay(m_sizeUpgradeCost)) return false;

    m_activeCreature->SetSizeLevel(CreatureSizeLevel() + 1);
    Update(false);
    return true;
}

bool CreatureAgent::LevelUpSpeed() {
    CheckIfCanAfford(false);
    if (!CanAffordSpeedUpgrade() || IsMaxSpeedLevel() || !Pay(m_speedUpgradeCost)) return false;

    m_activeCreature->SetSpeedLevel(CreatureSpeedLevel() + 1);
    Update(false);
    return true;
}

bool CreatureAgent::Evolve() {
    CheckIfCanAfford(false);
    if (!CanAffordEvolution() || !IsEvolutionAvailable() || !Pay(m_evolutionCost)) return false;

    const int id = CreatureId();
    // Fired while m_activeCreatureData still describes the old creature. The agent's own observer
    // sets m_isEvolving, which keeps IsEvolutionAvailable() false, and so bars a second payment,
    // until OnEvolutionEnd.
    GameManager::OnEvolutionStart.Invoke(this, {m_activeCreatureData, m_creatureDefinition->GetCreatureById(id + 1)});
    GameStateCreatures::Evolve(m_eventName, [id] { AnalyticsManager::TriggerCreatureLevel(id); });
    NotifyChange();
    return true;
}

bool CreatureAgent::Pay(Resource cost) const {
    return ResourceManager::Instance()->RemoveEnergy(cost, ToGameMode(m_eventName));
}

Engine::Task<> CreatureAgent::Update(bool ignoreUpdates) {
    if (!m_creatureDefinition) m_creatureDefinition = co_await DefinitionStore::Require<CreatureDefinition>();

    m_activeCreature = GameStateCreatures::GetActiveEventCreature(m_eventName);
    ForgetAffordableRange();
    // Prices must be set before they are compared with the energy, and the entries rebuilt before
    // their income is summed. Without an active creature the old figures stay and only the
    // notification goes out.
    if (m_activeCreature) {
        UpdateActiveCreature();
        CheckIfCanAfford(ignoreUpdates);
        UpdateCreatureList(ignoreUpdates);
        UpdateTotalAfkEarnings(ignoreUpdates);
    }
    NotifyChange(ignoreUpdates);
}

void CreatureAgent::UpdateActiveCreature() {
    ForgetAffordableRange();
    m_activeCreatureData = m_creatureDefinition->GetCreatureById(CreatureId());
    const CreatureData* next = m_creatureDefinition->Find(CreatureId() + 1);
    m_isLastCreature = !next;
    // The old prices remain for the last creature, but CheckIfCanAfford() leaves its answers false
    // and keeps those prices out of the range.
    if (m_isLastCreature) return;

    const Modifier discount = ModifierStore::Instance()->GetUpgradeCostPrice(m_eventName);
    m_sizeUpgradeCost =
        discount.ModifyValue(m_activeCreatureData.GetSizeByLevel(CreatureSizeLevel() + 1).UpgradeCost());
    m_speedUpgradeCost =
        discount.ModifyValue(m_activeCreatureData.GetSpeedByLevel(CreatureSpeedLevel() + 1).UpgradeCost());
    // Evolving costs what the next creature's table asks for food level 0, under the same discount
    // as the levels.
    m_evolutionCost = discount.ModifyValue(next->GetFoodByLevel(0).UpgradeCost());
}

void CreatureAgent::CheckIfCanAfford(bool ignoreUpdates) {
    ForgetAffordableRange();
    // If an observer calls ForgetAffordableRange() during this check, the counter moves on and the
    // range built here is not stored.
    const unsigned forgotten = m_affordableForgotten;
    const Affordable before = std::exchange(m_canAfford, {});
    if (!ResourceManager::Exists() || !m_activeCreature) return;

    const Resource energy = ResourceManager::Instance()->Energy();
    AffordableRange range(energy, Creature::Revision());
    if (!m_isLastCreature) {
        m_canAfford = {energy >= m_sizeUpgradeCost, energy >= m_speedUpgradeCost, energy >= m_evolutionCost};
        for (const Resource& price : {m_sizeUpgradeCost, m_speedUpgradeCost, m_evolutionCost}) range.Add(price);
    }

    bool changed = m_canAfford != before;
    for (const auto& entry : m_creatureEntries) {
        changed |= entry->CheckIfCanAfford(false);
        if (!entry->IsMaxFoodLevel()) range.Add(entry->FoodUpgradeCost());
    }
    // The entries' observers may have bought, sold or repriced something meanwhile.
    if (forgotten == m_affordableForgotten && ResourceManager::Instance()->Energy() == energy) m_affordable = range;
    if (changed) NotifyChange(ignoreUpdates);
}

void CreatureAgent::OnEnergyChange() {
    const bool isCovered =
        m_affordable && ResourceManager::Exists() && m_affordable->Contains(ResourceManager::Instance()->Energy());
    if (!isCovered) CheckIfCanAfford(false);
}

namespace {

/// A mantissa in [1, 10), or zero: then the order of the fields is that of the values.
bool IsNormal(Numbers::HugeNumber number) {
    const float magnitude = std::abs(number.Value());
    return number.IsZero() || (magnitude >= 1 && magnitude < 10);
}

} // namespace

CreatureAgent::AffordableRange::AffordableRange(Numbers::HugeNumber energy, unsigned creatureRevision)
    : m_isKnown(IsNormal(energy)), m_energy(energy), m_creatureRevision(creatureRevision) {}

// Narrows the range around the balance of the check. With energy 500 and prices 200, 450, 600 and
// 800, the floor ends at 450 and the ceiling at 600: until the balance drops below 450 or reaches
// 600, the same two purchases stay affordable. A single price outside normal form makes the whole
// range unknown, and energy changes then run the full check.
void CreatureAgent::AffordableRange::Add(Numbers::HugeNumber price) {
    if (!IsNormal(price)) m_isKnown = false;
    if (!m_isKnown) return;
    if (m_energy >= price) {
        if (!m_floor || price > *m_floor) m_floor = price;
    } else if (!m_ceiling || price < *m_ceiling) {
        m_ceiling = price;
    }
}

bool CreatureAgent::AffordableRange::Contains(Numbers::HugeNumber energy) const {
    // The floor is included and the ceiling is not, because a balance equal to a price can pay it.
    // A missing bound leaves its side open.
    return m_isKnown && m_creatureRevision == Creature::Revision() && IsNormal(energy) &&
           (!m_floor || energy >= *m_floor) && (!m_ceiling || energy < *m_ceiling);
}

void CreatureAgent::UpdateAllCreatures() {
    for (const auto& entry : m_creatureEntries) entry->Update(false);
}

void CreatureAgent::RecalculateIncome() {
    for (const auto& entry : m_creatureEntries) entry->CalculateFoodPerSecond();
    Update(false);
}

void CreatureAgent::UpdateCreatureList(bool ignoreUpdates) {
    if (!m_activeCreature || m_activeCreature == m_lastActiveCreature) return;
    m_lastActiveCreature = m_activeCreature;
    ForgetAffordableRange();

    const auto dropped = std::exchange(m_creatureEntries, {});
    for (const auto& entry : dropped) entry->Dispose();

    // The lowest creature of a ladder is only ever prey.
    const auto alive = GameStateCreatures::GetActiveEventCreatures(m_eventName);
    // With creatures 1 to 4 alive and 4 active, entries are made for 2 and 3. A creature without a
    // row in the table gets none.
    for (const auto& creature : alive | std::views::drop(1)) {
        const CreatureData* data = m_creatureDefinition->Find(creature->Id());
        if (data && creature != m_activeCreature) {
            m_creatureEntries.push_back(std::make_shared<CreatureEntry>(*this, creature, *data));
        }
    }
    if (!ignoreUpdates && m_creatureEntries.size() != dropped.size()) OnCreatureListChange.Invoke();
}

void CreatureAgent::UpdateTotalAfkEarnings(bool ignoreUpdates) {
    if (!m_activeCreature) return;

    const std::pair before(m_energyPerSecond, m_energyPerSecondTotal);
    m_energyPerSecond = m_energyPerSecondTotal = m_afkEnergyPerSecond = m_afkEnergyPerSecondTotal = {};
    for (const auto& entry : m_creatureEntries) {
        m_energyPerSecondTotal += entry->EnergyPerSecond();
        m_afkEnergyPerSecondTotal += entry->AfkEnergyPerSecond();
        // A creature paid at the end of its feeding counts in the totals alone. With one such at
        // 10 per second and a continuous one at 20, the totals read 30 and the continuous rate 20.
        if (entry->GenerateManually()) continue;
        m_energyPerSecond += entry->EnergyPerSecond();
        m_afkEnergyPerSecond += entry->AfkEnergyPerSecond();
    }
    // Entries call this method whenever they announce a change, so an unchanged sum stays quiet
    // instead of notifying the agent's observers again.
    if (before != std::pair(m_energyPerSecond, m_energyPerSecondTotal)) NotifyChange(ignoreUpdates);
}

} // namespace Velmora::Games::Tidelorn::Game
