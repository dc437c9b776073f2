/*
 * Reads, writes, measures and compares UTF-8 text on top of ICU. The forward scans all step with
 * `Next`, which moves on by at least one byte even over malformed input, so their loops end.
 * `Append` writes only valid sequences, and `Sanitize` joins the two to repair a text.
 */
#include "Engine/Text/Utf8.h"

#include <map>
#include <memory>

#include <unicode/casemap.h>
#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Engine::Utf8 {
namespace {

using CaseMapping = void(const char*, std::uint32_t, icu::StringPiece, icu::ByteSink&, icu::Edits*, UErrorCode&);

std::string MapCase(std::string_view text, CaseMapping& map) {
    std::string mapped;
    icu::StringByteSink sink(&mapped);
    UErrorCode status = U_ZERO_ERROR;
    // The sanitized copy is a temporary that lives until this call returns. The sink lets the
    // result grow, as when "ß" becomes "SS".
    map("", 0, Sanitize(text), sink, nullptr, status);
    return mapped;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): within ICU's macro.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    auto index = static_cast<std::int32_t>(offset);
    // The macro steps back before it reads, so at 0 it would read in front of the text. From the
    // end of a two-byte "é" it goes from 2 to 0.
    if (index > 0) U8_BACK_1(reinterpret_cast<const std::uint8_t*>(text.data()), 0, index);
    return static_cast<std::size_t>(index);
}

void Append(std::string& text, char32_t codePoint) {
    // ICU's unsafe macro checks nothing, so surrogates and numbers beyond Unicode must be replaced
    // first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = U'\uFFFD';
    char bytes[U8_MAX_LENGTH];
    std::size_t count = 0;
    U8_APPEND_UNSAFE(bytes, count, codePoint);
    text.append(bytes, count);
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

// Returns a view into `text`, with malformed bytes left as they are. It never cuts a code point,
// but can part a letter from its combining mark.
std::string_view Truncate(std::string_view text, std::size_t length) {
    std::size_t offset = 0;
    for (; length > 0 && offset < text.size(); --length) Next(text, offset);
    return text.substr(0, offset);
}

std::string Sanitize(std::string_view text) {
    std::string valid;
    // Only a first estimate: a single bad byte grows to the three bytes of U+FFFD.
    valid.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) Append(valid, Next(text, offset));
    return valid;
}

bool IsWordCharacter(char32_t codePoint) {
    // The macro gives one bit for the character's general category, so a single mask tests for all
    // the wanted ones.
    return U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK);
}

bool IsWhiteSpace(char32_t codePoint) { return u_isUWhiteSpace(static_cast<UChar32>(codePoint)); }

std::string_view Trim(std::string_view text) {
    // Starts at the end so that a text of nothing but white space gives an empty view. For " a b "
    // the loop finds 1 and 4, and the inner space stays.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(Next(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::string ToUpper(std::string_view text) { return MapCase(text, icu::CaseMap::utf8ToUpper); }

std::string ToLower(std::string_view text) { return MapCase(text, icu::CaseMap::utf8ToLower); }

int Compare(std::string_view left, std::string_view right, std::string_view locale) {
    // Collators are costly to create, so each thread keeps one for each locale, without locks.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    UErrorCode status = U_ZERO_ERROR;
    const auto [entry, isNew] = collators.try_emplace(std::string(locale));
    if (isNew) entry->second.reset(icu::Collator::createInstance(entry->first.c_str(), status));
    // A collator that could not be created stays null in the map: it is not tried again, and that
    // locale compares by bytes.
    return entry->second ? entry->second->compareUTF8(left, right, status) : left.compare(right);
}

} // namespace Engine::Utf8
