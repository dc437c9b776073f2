#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Data/Codec.h"

namespace Engine {

/// Names one entry of a string table, as "Table/Key", and carries the values for its `{placeholders}`.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string reference) : m_reference(std::move(reference)) {}
    LocalizedText(std::string_view table, std::string_view key);

    /// True if it names no table or no entry.
    bool IsEmpty() const { return Table().empty() || Key().empty(); }
    const std::string& Reference() const { return m_reference; }
    std::string_view Table() const;
    std::string_view Key() const;

    /// A value set before keeps its capacity for the new one.
    void SetVariable(std::string_view name, std::string_view value);
    /// A copy with that variable set.
    [[nodiscard]] LocalizedText With(std::string_view name, std::string_view value) const;

    /// The entry in the selected language, with its placeholders filled in. A placeholder without a variable stays as
    /// it is, and a value is never searched for further ones. An entry that does not exist is logged, and shows as its
    /// reference; an empty reference gives the empty string.
    std::string Resolve() const;
    /// The same, written over `text`, which keeps its capacity: for a text that is resolved again and again.
    void Resolve(std::string& text) const;

    bool operator==(const LocalizedText&) const = default;

private:
    std::string m_reference;
    std::map<std::string, std::string, std::less<>> m_variables;
};

/// Written as its reference. In a scene, one that leads nowhere fails the load.
ENGINE_DECLARE_CODEC(LocalizedText);

} // namespace Engine
