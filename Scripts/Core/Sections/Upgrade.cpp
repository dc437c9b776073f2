/*
 * Registers an upgrade's id and level by name, so that both can be stored.
 */
#include "Scripts/Core/Sections/Upgrade.h"

namespace Velmora::Games::Tidelorn::Core {

void Upgrade::Describe(Engine::Fields<Upgrade>& fields) {
    fields.Add("m_Id", &Upgrade::m_Id);
    fields.Add("m_Level", &Upgrade::m_Level);
}

} // namespace Velmora::Games::Tidelorn::Core
