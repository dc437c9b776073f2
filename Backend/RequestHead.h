#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Backend {

/// The request line and header fields of an HTTP/1.x request, read strictly: what is not plainly one request is
/// refused rather than guessed at.
struct RequestHead {
    std::string Method;
    std::string Target;
    std::map<std::string, std::string> Headers; ///< Names in lower case; a repeated field's values joined by ", ".

    /// Reads up to the first empty line, lines ending in CRLF or LF. Throws a Refusal if the head is malformed.
    static RequestHead Parse(std::string_view text);

    std::optional<std::string_view> Header(const std::string& name) const;
};

} // namespace Backend
