/*
 * Overloads of ToText and specializations of FromText convert each kind of saved value, with
 * templates covering the types that need no format of their own.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Numbers/HugeNumber.h"

// Saved values as a developer reads and types them. A text that cannot be read throws.
namespace Velmora::Games::Tidelorn::Core::Debugging {

inline std::string ToText(const std::string& text) { return text; }
inline std::string ToText(Numbers::HugeNumber number) { return number.ToString(); }
/// "2026-06-01 12:00:00".
std::string ToText(Engine::DateTime time);
/// "[-][d.]hh:mm:ss[.fffffff]".
std::string ToText(Engine::TimeSpan span);
std::string ToText(const std::vector<std::string>& list);

template <class T>
    requires std::is_scalar_v<T>
std::string ToText(T value) {
    // Enums appear by name, other scalars as their JSON text.
    if constexpr (std::is_enum_v<T>) return Engine::NameOf(value);
    return Engine::ToJson(value);
}

// Wraps the text in a scalar node and leaves the parsing to the engine's reader for T.
template <class T>
T FromText(const std::string& text) {
    T value{};
    Engine::ReadValue(value, Engine::Node{.Type = Engine::Node::Kind::Scalar, .Text = text});
    return value;
}

// The specializations must be declared here, or a file that includes this header would instantiate
// the general template for these types.
template <>
Engine::DateTime FromText(const std::string& text);
template <>
Engine::TimeSpan FromText(const std::string& text);

} // namespace Velmora::Games::Tidelorn::Core::Debugging
