/*
 * Registers an achievement's id and claimed flag as its stored fields, named like the members.
 */
#include "Scripts/Core/Sections/Achievement.h"

namespace Velmora::Games::Tidelorn::Core {

void Achievement::Describe(Engine::Fields<Achievement>& fields) {
    fields.Add("m_Id", &Achievement::m_Id);
    fields.Add("m_IsClaimed", &Achievement::m_IsClaimed);
}

} // namespace Velmora::Games::Tidelorn::Core
