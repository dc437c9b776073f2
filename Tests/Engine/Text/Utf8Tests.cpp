/*
 * Checks the UTF-8 helpers on text of mixed widths, where lengths and cuts count characters while
 * Previous gives a byte offset.
 */
#include "Engine/Text/Utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf8, CountsAndCutsWholeCharacters) {
    // The characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10.
    const std::string_view text = "aé海🐟";
    EXPECT_EQ(Utf8::Length(text), 4u);
    EXPECT_EQ(Utf8::Truncate(text, 3), "aé海");
    EXPECT_EQ(Utf8::Truncate(text, 9), text);
    EXPECT_EQ(text.substr(Utf8::Previous(text, text.size())), "🐟");
    EXPECT_EQ(Utf8::Previous(text, 0), 0u);
}

TEST(Utf8, ReplacesMalformedBytesAndKeepsWhatFollows) {
    // A sequence cut short becomes one mark, but overlong or surrogate bytes become one mark each.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\xFFz", "a�z"}, {"\xE6\xB5z", "�z"}, {"z\xF0\x9F", "z�"}, {"\xC0\xBC", "��"}, {"\xED\xA0\x80", "���"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Utf8::Sanitize(bytes), text);
}

TEST(Utf8, KnowsCaseSpaceAndOrderBeyondAscii) {
    EXPECT_EQ(Utf8::ToUpper("größe é"), "GRÖSSE É");
    EXPECT_EQ(Utf8::ToLower("ÉTÉ"), "été");
    EXPECT_EQ(Utf8::Trim("\u3000 a b\n"), "a b");
    EXPECT_EQ(Utf8::Trim(" \t"), "");
    EXPECT_LT(Utf8::Compare("étoile", "Zèbre", "fr"), 0);
}

} // namespace
} // namespace Engine
