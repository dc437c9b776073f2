/*
 * Splits the listed names of an enumeration into members, one call of `Add` for each value, and
 * finds members by linear search in both directions, where the first match wins.
 */
#include "Engine/Data/EnumTable.h"

#include <algorithm>

#include "Engine/Core/Strings.h"

namespace Engine {

void EnumTable::Add(std::string_view& remainingNames, std::int64_t value) {
    // Without a comma `find` gives `npos`, so the last name runs to the end.
    const size_t end = std::min(remainingNames.find(','), remainingNames.size());
    m_members.push_back({Trimmed(remainingNames.substr(0, end)), value});
    remainingNames.remove_prefix(std::min(end + 1, remainingNames.size()));
}

std::string EnumTable::NameOf(std::int64_t value) const {
    const auto member = std::ranges::find(m_members, value, &Member::Value);
    return member == m_members.end() ? std::to_string(value) : std::string(member->Name);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(m_members, name, &Member::Name);
    return member == m_members.end() ? std::nullopt : std::optional(member->Value);
}

} // namespace Engine
