/*
 * Registers a multiplier's value and end time as stored fields, and formats both as text, with the
 * end time in brackets.
 */
#include "Scripts/Core/Sections/BaseMultiplier.h"

#include <fmt/format.h>

namespace Velmora::Games::Tidelorn::Core {

void BaseMultiplier::Describe(Engine::Fields<BaseMultiplier>& fields) {
    fields.Add("m_Value", &BaseMultiplier::m_Value);
    fields.Add("m_EndTime", &BaseMultiplier::m_EndTime);
}

std::string BaseMultiplier::ToString() const { return fmt::format("{} [{}]", m_Value, m_EndTime.ToString()); }

} // namespace Velmora::Games::Tidelorn::Core
