#include "Scripts/Numbers/Resource.h"

#include "Scripts/Numbers/HugeNumberHelper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::Games::Tidelorn::Numbers {

std::string Resource::ToString() const {
    throw std::logic_error("Use ToStringSync, ToStringAsync, or ToPreviewString instead.");
}

std::string Resource::ToPreviewString() const {
    return fmt::format("{}e{} {}", HugeNumberHelper::Beautify(m_Amount, false), m_Amount.Exponent() / 3 * 3,
                       ResourceTypeExtension::Icon(m_ResourceType));
}

} // namespace Velmora::Games::Tidelorn::Numbers
