/*
 * Registers the level and experience by name, and installs the section in GameState on request.
 */
#include "Scripts/Core/Sections/VIP.h"

#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void VIP::Describe(Engine::Fields<VIP>& fields) {
    fields.Add("m_Level", &VIP::m_Level);
    fields.Add("m_TotalXp", &VIP::m_TotalXp);
}

void VIP::WriteToGameState() { GameState::Install(*this); }

} // namespace Velmora::Games::Tidelorn::Core
