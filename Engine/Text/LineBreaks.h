#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Whether a line may start at some character.
enum class LineBreak : std::uint8_t {
    Forbidden,
    /// Inside a Japanese phrase or a Korean word: correct, but harder to read.
    Allowed,
    Preferred,
};

/// One answer for each byte of the text, which must be valid UTF-8.
std::vector<LineBreak> FindLineBreaks(std::string_view text);

} // namespace Engine
