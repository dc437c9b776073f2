/*
 * Registers a creature's stored fields and spreads the effects of a change to them. The setters
 * end in Change, while Reset leaves that work to its caller.
 */
#include "Scripts/Core/Sections/Creature.h"

#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"

namespace Velmora::Games::Tidelorn::Core {

Creature::Creature(const CreatureData& data) : Creature(data.Id()) {}

void Creature::Describe(Engine::Fields<Creature>& fields) {
    fields.Add("m_Id", &Creature::m_Id);
    fields.Add("m_IsUnlocked", &Creature::m_IsUnlocked);
    fields.Add("m_IsAlive", &Creature::m_IsAlive);
    fields.Add("m_FoodLevel", &Creature::m_FoodLevel);
    fields.Add("m_SizeLevel", &Creature::m_SizeLevel);
    fields.Add("m_SpeedLevel", &Creature::m_SpeedLevel);
}

// The views are rebuilt before the observers are told, so that an observer finds them up to date.
// Before the game state is initialized nothing happens here, though the setter has already stored
// its value.
void Creature::Change() {
    if (!GameState::IsInitialized()) return;
    GameStateCreatures::Update();
    Save();
    GameState::Creatures().TriggerItemChanged(std::static_pointer_cast<Creature>(weak_from_this().lock()));
}

void Creature::Reset() {
    // Steps 0 and 1 are the starting creatures. Step is the id within its event, so the first two
    // of each event stay alive too.
    m_IsAlive = Step() == 0 || Step() == 1;
    m_FoodLevel = m_SizeLevel = m_SpeedLevel = 0;
    // Reset writes the fields without SetAndChange, so it must count the change itself or caches
    // would keep old values.
    ++s_revision;
}

} // namespace Velmora::Games::Tidelorn::Core
