/*
 * Names the fields of the VIP records for the engine: the list of levels, and the experience and
 * modifiers of each level.
 */
#include "Scripts/Core/Definitions/VIPDefinition.h"

namespace Velmora::Games::Tidelorn::Core {

void VIPData::Describe(Engine::Fields<VIPData>& fields) {
    fields.Add("m_Xp", &VIPData::m_Xp);
    fields.Add("m_Modifiers", &VIPData::m_Modifiers);
}

void VIPDefinition::Describe(Engine::Fields<VIPDefinition>& fields) {
    fields.Add("m_Levels", &VIPDefinition::m_Levels);
}

} // namespace Velmora::Games::Tidelorn::Core
