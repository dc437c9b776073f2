/*
 * Plays one ladder in steps of a second. Each second either counts towards the end of a running
 * evolution, or eats, buys food and then tries to grow, in that order. BuyFood weighs the price of
 * a food level against the energy it adds, using Income and GainOfNextLevel, and Grow gets its
 * turn once the buying stops. The creature eaten is the one whose id is one below the player's.
 */
#include "Tools/Bot/Shopper.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Tools {

using namespace Velmora::Games::Tidelorn;
using namespace Core;
using namespace Game;

namespace {

/// Bites of all sizes, in feedings of the largest prey. Left to itself the creature manages 1.1; steering it gives
/// more.
constexpr float FEEDINGS_EATEN_PER_SECOND = 1.5f;
constexpr int EVOLUTION_SECONDS = 5;
constexpr int FOOD_LEVELS_PER_SECOND = 10;

/// The game's amounts all fit a double.
double ToDouble(Numbers::HugeNumber number) { return number.Value() * std::pow(10.0, number.Exponent()); }

const CreatureData& Species(int id) { return (*DefinitionStore::Instance()->GetDefinition<CreatureDefinition>())[id]; }

Numbers::HugeNumber FoodOf(int id) {
    return ClampedRow(Species(id).FoodTable(), FindById(GameState::Creatures(), id)->FoodLevel()).Food();
}

} // namespace

// Ids of different ladders lie a fixed distance apart, and the remainder drops the ladder. If that
// distance were 100, id 203 would be step 3.
int Shopper::Step() const { return m_agent.CreatureId() % CREATURE_IDS_PER_EVENT; }

void Shopper::PlayOneSecond() {
    if (!m_agent.IsInitialized()) return;
    if (IsEvolving()) return WatchEvolution();

    Eat();
    int bought = 0;
    while (bought < FOOD_LEVELS_PER_SECOND && BuyFood()) ++bought;
    Grow();
}

void Shopper::Eat() {
    ResourceManager::Instance()->AddFoodEnergy(FoodOf(m_agent.CreatureId() - 1) * FEEDINGS_EATEN_PER_SECOND,
                                               ToGameMode(m_agent.EventName()));
}

void Shopper::WatchEvolution() {
    // The fifth call ends the evolution. The count goes back to zero first, so the next evolution
    // takes its full time too.
    if (++m_secondsEvolving < EVOLUTION_SECONDS) return;
    m_secondsEvolving = 0;
    GameManager::Instance()->EndEvolution(Species(m_agent.CreatureId() - 1), Species(m_agent.CreatureId()));
}

double Shopper::Income() const {
    const Modifier feed = ModifierStore::Instance()->GetEnergyFeedMultiplier(m_agent.EventName());
    return ToDouble(m_agent.EnergyPerSecondTotal() +
                    feed.ModifyValue(FoodOf(m_agent.CreatureId() - 1)) * FEEDINGS_EATEN_PER_SECOND);
}

double Shopper::GainOfNextLevel(const CreatureEntry& entry) const {
    // With food 10, one bite a second, and a level that adds 2 food and takes 0.2 s off, the rate
    // goes from 10 to 12 / 0.8 = 15, a gain of 5. If the creature is also the prey, the player's
    // own bites add 2 * 1.5 = 3.
    const double increase = ToDouble(entry.FoodPerSecondIncrease());
    const double nextRate =
        (ToDouble(entry.FoodPerSecond()) + increase) / (entry.AutoSpeed() - entry.FoodSpeedIncrease());
    const bool isPrey = entry.CreatureId() == m_agent.CreatureId() - 1;
    return nextRate - ToDouble(entry.EnergyPerSecond()) + (isPrey ? increase * FEEDINGS_EATEN_PER_SECOND : 0);
}

/// Food is worth buying if it pays for itself within about the time that this step takes anyway.
bool Shopper::BuyFood() {
    constexpr double STEP_IN_EVOLUTIONS = 2;

    // The longest payback allowed. An evolution cost of 1000 at an income of 10 gives 200 s, so a
    // level that costs 600 and gains 8 passes with 75 s and becomes the new bar.
    double shortestPayback = STEP_IN_EVOLUTIONS * ToDouble(m_agent.EvolutionCost()) / Income();
    CreatureEntry* best = nullptr;
    for (const auto& entry : m_agent.Creatures()) {
        if (entry->IsMaxFoodLevel()) continue;
        const double payback = ToDouble(entry->FoodUpgradeCost()) / GainOfNextLevel(*entry);
        if (payback > shortestPayback) continue;
        shortestPayback = payback;
        best = entry.get();
    }
    // Only the best level is tried. If it can't be bought, nothing cheaper takes its place, and
    // the false ends the buying for this second.
    return best && best->LevelUpFood();
}

void Shopper::Grow() {
    // At most one of the three succeeds in a second: speed is tried only if size fails, and
    // evolving only if both do.
    if (!m_agent.LevelUpSize() && !m_agent.LevelUpSpeed()) m_agent.Evolve();
}

} // namespace Tools
