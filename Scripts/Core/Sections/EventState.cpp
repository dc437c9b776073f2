/*
 * Keeps the current event and the claimed steps of its season pass, and saves after each change it
 * makes.
 */
#include "Scripts/Core/Sections/EventState.h"

#include "Engine/Core/Exception.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void EventState::Describe(Engine::Fields<EventState>& fields) {
    fields.Add("m_currentEvent", &EventState::m_currentEvent);
    fields.Add("m_seasonPass", &EventState::m_seasonPass);
}

void EventState::WriteToGameState() { GameState::Install(*this); }

// The new vector holds false for each step, so all earlier claims are dropped. A length of 0 gives
// an empty pass.
void EventState::ResetSeasonPass(int length) {
    if (length < 0) throw Engine::ArgumentError("A season pass cannot have a negative length");
    Set(m_seasonPass, std::vector<bool>(static_cast<std::size_t>(length)));
}

// Never shortens the pass: growing from 10 to 12 keeps the ten flags and adds two unset ones,
// while 8 changes nothing and saves nothing.
void EventState::GrowSeasonPass(int length) {
    if (length <= std::ssize(m_seasonPass)) return;
    m_seasonPass.resize(static_cast<std::size_t>(length));
    Save();
}

void EventState::CheckSeasonPassItem(int index, bool active) {
    if (!HasStep(index)) return;
    m_seasonPass[static_cast<std::size_t>(index)] = active;
    Save();
}

} // namespace Velmora::Games::Tidelorn::Core
