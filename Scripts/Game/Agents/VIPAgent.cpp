/*
 * Compares the player's total experience with what the levels cost, and writes a higher level back
 * to GameState. Init loads the level table and forces a first Update; later ones come from
 * OnUpdatedVIP. A full pass counts the earned levels, then refreshes the modifiers and only then
 * announces a rise, so listeners find the new modifiers in place.
 */
#include "Scripts/Game/Agents/VIPAgent.h"

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

namespace {

VIPAgent::Modifiers ByType(const VIPData& level) {
    VIPAgent::Modifiers modifiers;
    for (const Modifier& modifier : level.Modifiers()) modifiers[modifier.Type()] = modifier;
    return modifiers;
}

} // namespace

VIPAgent::VIPAgent(Action onAgentInit, Action onAgentChange, Action onLevelUp) : Agent("VIPAgent") {
    // Registered before Start, because Start may already raise the level. The signal is static, so
    // this listener also hears other agents' level-ups.
    Observe(OnLevelUp, {this, onLevelUp});
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> VIPAgent::Init() {
    m_definition = co_await DefinitionStore::Require<VIPDefinition>();
    // True forces the pass: 0 experience equals the initial m_currentXp, and the modifiers would
    // otherwise not be calculated.
    Update(true);
}

void VIPAgent::OnEnable() {
    Observe(GameStateEvents::OnUpdatedVIP, {this, [this] { Update(false); }});
}

int VIPAgent::TotalXp() { return GameState::VIP().TotalXp(); }
const VIPData& VIPAgent::CurrentLevel() const { return ClampedRow(Levels(), std::max(m_currentLevel, 1) - 1); }
const VIPData& VIPAgent::NextLevel() const { return ClampedRow(Levels(), m_currentLevel); }
int VIPAgent::NextLevelXPProgress() const { return Engine::Saturated(NextLevelXp() - m_nextLevelXPProgress); }

Modifier VIPAgent::Find(const Modifiers& modifiers, ORM::ModifierType type) {
    const auto found = modifiers.find(type);
    return found == modifiers.end() ? Modifier::Empty() : found->second;
}

void VIPAgent::Update(bool ignoreUpdates) {
    VIP& vip = GameState::VIP();
    m_currentLevel = vip.Level();
    const bool hasXpChanged = std::exchange(m_currentXp, vip.TotalXp()) != vip.TotalXp();
    if (!hasXpChanged && !ignoreUpdates) return;

    const int earned = CountEarnedLevels();
    const bool hasRisen = earned > m_currentLevel;
    if (hasRisen) vip.SetLevel(m_currentLevel = earned);
    CalculateModifiers();
    if (hasRisen) OnLevelUp.Invoke(this, vip);
    NotifyChange();
}

// With levels costing 100, 200 and 300 and 250 experience, the sum runs -250, -150, 50: one level
// is earned and 50 is missing. A sum of exactly 0 earns the level too.
int VIPAgent::CountEarnedLevels() {
    int earned = 0;
    m_nextLevelXPProgress = -std::int64_t{m_currentXp};
    for (const VIPData& level : Levels()) {
        m_nextLevelXPProgress += level.Xp();
        if (m_nextLevelXPProgress > 0) break;
        ++earned;
    }
    return earned;
}

void VIPAgent::CalculateModifiers() {
    // Level 0 grants nothing, although CurrentLevel would give the first row for it.
    m_currentModifiers = m_currentLevel >= 1 ? ByType(CurrentLevel()) : Modifiers();
    m_nextModifiers = IsLastLevel() ? Modifiers() : ByType(NextLevel());
}

} // namespace Velmora::Games::Tidelorn::Game
