/*
 * Splits a command line by moving m_rest, a view of what is left, past each word it takes. The
 * words handed out are views too, so the text behind the line must outlive them.
 */
#include "Tools/Play/Words.h"

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Strings.h"

namespace Play {

Words::Words(std::string_view line) : m_rest(Engine::Trimmed(line)) {}

std::string_view Words::Next() {
    if (IsEmpty()) throw Engine::FormatError("the command is incomplete");
    // The search for a blank starts at the closing quote, so "a b"[2] c gives the word "a b"[2].
    // Without a closing quote it starts at npos and takes all that is left.
    const size_t closingQuote = m_rest.starts_with('"') ? m_rest.find('"', 1) : 0;
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t", closingQuote));
    m_rest = Engine::Trimmed(m_rest.substr(word.size()));
    return word;
}

bool Words::Accept(std::string_view word) {
    // A copy reads the word, so a mismatch leaves this one where it was.
    if (IsEmpty() || Words(*this).Next() != word) return false;
    Next();
    return true;
}

bool Words::IsNumberNext() const { return !IsEmpty() && Engine::ParseNumber<double>(Words(*this).Next()); }

double Words::Number() {
    const std::string_view word = Next();
    const std::optional<double> number = Engine::ParseNumber<double>(word);
    if (!number || !std::isfinite(*number)) throw Engine::FormatError(fmt::format("'{}' is not a number", word));
    return *number;
}

std::string_view Words::Rest() {
    if (IsEmpty()) throw Engine::FormatError("the command is incomplete");
    return std::exchange(m_rest, {});
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw Engine::FormatError(fmt::format("'{}' is too much", m_rest));
}

std::string_view Words::Unquoted(std::string_view text) {
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2) : text;
}

} // namespace Play
