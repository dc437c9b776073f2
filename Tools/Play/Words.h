#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Play {

using Json = nlohmann::ordered_json;

/// One command, read from left to right. Whatever is missing or malformed throws.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_rest.empty(); }
    /// Up to the next blank; a word in double quotes may hold blanks, and keeps its quotes.
    std::string_view Next();
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    bool IsNumberNext() const;
    double Number();
    /// All that is left, as it stands.
    std::string_view Rest();
    void ExpectEnd() const;

    static std::string_view Unquoted(std::string_view text);

private:
    std::string_view m_rest;
};

} // namespace Play
