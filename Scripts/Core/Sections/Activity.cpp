/*
 * Registers the stored part of the visit record and installs the record into the game state.
 */
#include "Scripts/Core/Sections/Activity.h"

#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

// The total playtime, the time on offer and the reached time are left out on purpose: they belong
// to the running game.
void Activity::Describe(Engine::Fields<Activity>& fields) {
    fields.Add("m_StartTime", &Activity::m_StartTime);
    fields.Add("m_LastOnline", &Activity::m_LastOnline);
    fields.Add("m_DaysPlayedTotal", &Activity::m_DaysPlayedTotal);
    fields.Add("m_LoginStreak", &Activity::m_LoginStreak);
    fields.Add("m_LastStreakRegisterd", &Activity::m_LastStreakRegisterd);
    fields.Add("m_InteractionOpenCount", &Activity::m_InteractionOpenCount);
    fields.Add("m_InteractionPopupCount", &Activity::m_InteractionPopupCount);
}

void Activity::WriteToGameState() { GameState::Install(*this); }

} // namespace Velmora::Games::Tidelorn::Core
