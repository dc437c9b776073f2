#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// The text without ASCII white space at its ends.
std::string_view Trimmed(std::string_view text);

/// The pieces between the separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of ASCII white space.
std::vector<std::string_view> Words(std::string_view text);

/// The number that the whole text spells, if it fits a `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace Engine
