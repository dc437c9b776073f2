#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The members of an enumeration with their names, in the order in which `ENGINE_ENUM` lists them.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        std::int64_t Value;
    };

    template <class Enum>
    EnumTable(std::string_view names, std::initializer_list<Enum> values) {
        for (const Enum value : values) Add(names, static_cast<std::int64_t>(value));
    }

    std::span<const Member> Members() const { return m_members; }
    /// The number, for a value without a name.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    void Add(std::string_view& remainingNames, std::int64_t value);

    std::vector<Member> m_members;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumTableOf(value); };

template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const auto value = EnumTableOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : EnumTableOf(Enum{}).Members()) values.push_back(static_cast<Enum>(member.Value));
    return values;
}

} // namespace Engine

/// Follows an enumeration, in its namespace, and lets files and `NameOf` call its members by name.
#define ENGINE_ENUM(Enum, ...)                                                              \
    [[maybe_unused]] inline const ::Engine::EnumTable& EnumTableOf(Enum) {                  \
        using enum Enum;                                                                    \
        static const auto& s_table = *new ::Engine::EnumTable(#__VA_ARGS__, {__VA_ARGS__}); \
        return s_table;                                                                     \
    }                                                                                       \
    static_assert(std::is_enum_v<Enum>)
