/*
 * Appends JSON to one string and places the commas by a single flag, `m_needsComma`, which a value
 * sets and an opening bracket or a key clears. Nesting needs no stack, since after a closing
 * bracket the enclosing list or record has a value before it. In a new record, `Key("a")`,
 * `Integer(1)`, `Key("b")` give `{"a":1,"b":`. The caller must pair the brackets and put a key
 * before each value of a record, as nothing here checks it.
 */
#include "Engine/Data/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <unicode/utf8.h>

namespace Engine {
namespace {

template <class Real>
void WriteReal(JsonWriter& writer, Real value) {
    constexpr Real LARGEST = std::numeric_limits<Real>::max();
    char digits[40];
    char* end =
        std::to_chars(digits, std::end(digits), std::isnan(value) ? 0 : std::clamp(value, -LARGEST, LARGEST)).ptr;
    // Keeps a whole number recognisable as real: 3 is written as 3.0, while 1e+20 has its `e`
    // already.
    if (std::none_of(digits, end, [](char c) { return c == '.' || c == 'e'; })) end = std::copy_n(".0", 2, end);
    writer.Raw({digits, end});
}

bool IsPlain(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

/// Appends the text's first character, escaped if need be, and gives its length.
size_t AppendCharacter(std::string& json, std::string_view text) {
    size_t length = 0;
    UChar32 character;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): within ICU's macro.
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), length, text.size(), character);
    switch (character) {
        // The sentinel is negative, so in the default case it would pass for a control character.
        case U_SENTINEL: json += "\uFFFD"; break;
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        default: json += character < ' ' ? fmt::format("\\u{:04x}", character) : std::string(text.substr(0, length));
    }
    return length;
}

} // namespace

void JsonWriter::Key(std::string_view name) {
    String(name);
    m_text += ':';
    m_needsComma = false;
}

void JsonWriter::Integer(std::int64_t value) {
    char digits[24];
    Raw({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonWriter::Number(float value) { WriteReal(*this, value); }
void JsonWriter::Number(double value) { WriteReal(*this, value); }

void JsonWriter::String(std::string_view text) {
    // Only the opening quote goes through `Raw`, for the comma; the rest is appended directly, or
    // a comma would come before each piece.
    Raw("\"");
    while (!text.empty()) {
        const size_t plain = std::ranges::find_if_not(text, IsPlain) - text.begin();
        m_text.append(text, 0, plain);
        text.remove_prefix(plain);
        if (!text.empty()) text.remove_prefix(AppendCharacter(m_text, text));
    }
    m_text += '"';
}

void JsonWriter::Raw(std::string_view json) {
    if (std::exchange(m_needsComma, true)) m_text += ',';
    m_text += json;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    m_needsComma = false;
}

void JsonWriter::Close(char bracket) {
    m_text += bracket;
    m_needsComma = true;
}

} // namespace Engine
