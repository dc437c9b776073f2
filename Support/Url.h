#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Support {

/// Makes any text safe as one path segment or query value: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

/// The reverse; nothing if an escape is malformed.
std::optional<std::string> PercentDecode(std::string_view text);

} // namespace Support
