/*
 * Finds where lines may start in two passes of ICU's line breaker. The first, with strict rules,
 * marks each break Preferred, or Allowed where it touches Japanese, Korean or a sprite's
 * character. The second runs only if Japanese was touched, and raises Allowed breaks that fall
 * between phrases. Both breakers are kept in statics and hold the text being searched, so calls
 * must not overlap.
 */
#include "Engine/Text/LineBreaks.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include "Engine/Text/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view SPRITE_STAND_IN = "\uFFFC";

using Breaker = std::unique_ptr<icu::BreakIterator>;

Breaker CreateBreaker(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    return Breaker(icu::BreakIterator::createLineInstance(locale, status));
}

template <class Visitor>
void ForEachBreak(const Breaker& breaker, std::string_view text, Visitor visit) {
    // Without a breaker nothing is visited, and those breaks stay as they were.
    if (!breaker) return;
    UErrorCode status = U_ZERO_ERROR;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it.
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    breaker->setText(source.getAlias(), status);
    // The end of the text is reported as a break too, but has no entry in the result.
    for (int offset = breaker->next(); offset > 0 && offset < std::ssize(text); offset = breaker->next()) {
        visit(static_cast<std::size_t>(offset));
    }
}

UScriptCode ScriptAt(std::string_view text, std::size_t offset) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(Utf8::Next(text, offset)), &status);
}

bool IsJapanese(UScriptCode script) {
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || script == USCRIPT_HAN;
}

} // namespace

std::vector<LineBreak> FindLineBreaks(std::string_view text) {
    std::vector<LineBreak> breaks(text.size(), LineBreak::Forbidden);
    bool hasJapanese = false;

    static const Breaker byRule = CreateBreaker("en@lb=strict");
    ForEachBreak(byRule, text, [&](std::size_t offset) {
        const std::size_t previous = Utf8::Previous(text, offset);
        // A break after a space is exempt: between two Korean words it stays Preferred, while
        // between two syllables of one word it is Allowed.
        const auto touches = [&](auto test) { return text[previous] != ' ' && (test(previous) || test(offset)); };
        const bool isJapanese = touches([&](std::size_t at) { return IsJapanese(ScriptAt(text, at)); });
        const bool isInWord = touches([&](std::size_t at) {
            return ScriptAt(text, at) == USCRIPT_HANGUL || text.substr(at).starts_with(SPRITE_STAND_IN);
        });
        breaks[offset] = isJapanese || isInWord ? LineBreak::Allowed : LineBreak::Preferred;
        hasJapanese |= isJapanese;
    });

    // Finding phrases takes a dictionary, which other languages need not load.
    if (hasJapanese) {
        static const Breaker byPhrase = CreateBreaker("ja@lb=strict;lw=phrase");
        ForEachBreak(byPhrase, text, [&](std::size_t offset) {
            // A place that the strict rules forbid stays Forbidden, even if a phrase ends there.
            if (breaks[offset] == LineBreak::Allowed) breaks[offset] = LineBreak::Preferred;
        });
    }
    return breaks;
}

} // namespace Engine
