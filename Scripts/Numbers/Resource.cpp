/*
 * Registers the fields of Resource under their names and builds its developer text, while the
 * plain ToString refuses to work.
 */
#include "Scripts/Numbers/Resource.h"

#include <fmt/format.h>

#include "Engine/Data/Fields.h"
#include "Scripts/Numbers/HugeNumberHelper.h"

namespace Velmora::Games::Tidelorn::Numbers {

void Resource::Describe(Engine::Fields<Resource>& fields) {
    fields.Add("m_ResourceType", &Resource::m_ResourceType);
    fields.Add("m_Amount", &Resource::m_Amount);
}

std::string Resource::ToString() const {
    throw Engine::InvalidOperationError("Use ToStringSync, ToStringAsync, or ToPreviewString instead.");
}

std::string Resource::ToPreviewString() const {
    // The division truncates towards zero, which matches the remainder in Beautify: exponent 4
    // splits into 1 and 3, and -4 into -1 and -3.
    return fmt::format("{}e{} {}", HugeNumberHelper::Beautify(m_Amount, false), m_Amount.Exponent() / 3 * 3,
                       ResourceTypeExtension::Icon(m_ResourceType));
}

} // namespace Velmora::Games::Tidelorn::Numbers
