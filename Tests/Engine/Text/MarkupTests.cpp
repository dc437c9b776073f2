/*
 * Checks how tagged text is split into plain text and spans of one style each. Parse resolves tags
 * and character references, and Literal escapes a text so that Parse gives it back unchanged.
 */
#include "Engine/Text/Markup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Markup, TagsNestAndLastUntilClosed) {
    const Markup markup =
        Markup::Parse("a<color=#FF0000><b>b<color=#00FF00>c</color>d</b></color><size=0.7em><i>e<alpha=#00>f<br/>");
    EXPECT_EQ(markup.Text, "abcdef\n");
    const Color red{1, 0, 0}, green{0, 1, 0};
    // One entry for each letter from a to f. Closing the inner colour brings back red for d, and
    // the tags that are never closed last to the end.
    const SpanStyle expected[] = {{},
                                  {.IsBold = true, .Tint = red},
                                  {.IsBold = true, .Tint = green},
                                  {.IsBold = true, .Tint = red},
                                  {.IsItalic = true, .Scale = 0.7f},
                                  {.IsItalic = true, .Scale = 0.7f, .Alpha = 0}};
    ASSERT_EQ(markup.Spans.size(), std::size(expected));
    for (std::size_t i = 0; i < markup.Spans.size(); ++i) EXPECT_EQ(markup.Spans[i].Style, expected[i]) << i;
}

TEST(Markup, TagsNestDeeperThanAFew) {
    std::string source;
    constexpr int DEPTH = 7;
    for (int level = 1; level <= DEPTH; ++level) source += fmt::format("<size={}%>{}", level * 10, level);
    // Each closing tag is followed by the digit of the level it returns to, down to 0 outside all
    // tags.
    for (int level = DEPTH - 1; level >= 0; --level) source += fmt::format("</size>{}", level);
    const Markup markup = Markup::Parse(source);
    ASSERT_EQ(markup.Spans.size(), 2 * DEPTH);
    for (std::size_t span = 0; span < markup.Spans.size(); ++span) {
        // The level climbs and then falls: span 6 is level 7, span 7 is level 14 - 7 - 1 = 6, and
        // span 13 is level 0.
        const int level = span < DEPTH ? static_cast<int>(span) + 1 : static_cast<int>(2 * DEPTH - span - 1);
        const float scale = level == 0 ? 1 : static_cast<float>(level * 10) / 100;
        EXPECT_EQ(markup.Spans[span].Style.Scale, scale) << span;
        EXPECT_EQ(markup.Text[markup.Spans[span].Begin], static_cast<char>('0' + level)) << span;
    }
}

TEST(Markup, EachPictureHasASpanOfItsOwn) {
    const Markup markup = Markup::Parse(R"(<sprite name="a"><sprite name="a">x)");
    // Two equal pictures side by side have the same style but must not be merged into one span.
    ASSERT_EQ(markup.Spans.size(), 3u);
    EXPECT_EQ(markup.Spans[1].SpriteName, "a");
    EXPECT_EQ(markup.Spans[2].SpriteName, "");
}

TEST(Markup, WhatIsNoTagIsShown) {
    // Unknown tags, bad values and incomplete references stay in the text character for character.
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<b", "<u>x</u>", "<b=1>", "<color=red>", "<alpha=#1>", "<size>", "<size=-1em>",
          "<size=nanem>", "<size=1e9em>", "<sprite name=\"\">", "R&D", "&#;", "&#x;"}) {
        EXPECT_EQ(Markup::Parse(text).Text, text);
    }
    // A closing tag with nothing open vanishes. The invalid byte and the reference to a surrogate
    // each become a replacement character.
    EXPECT_EQ(Markup::Parse("</b>a\xFF&#55296;").Text, "a��");
}

TEST(Markup, LiteralTextComesOutAsItWentIn) {
    // Contains a tag and a reference that Parse would otherwise resolve, so both must be escaped.
    const std::string_view name = R"(<b>[e] &#60; <sprite name="a"><br/>海)";
    const Markup markup = Markup::Parse(Literal(name));
    EXPECT_EQ(markup.Text, name);
    EXPECT_EQ(markup.Spans.size(), 1u);
    EXPECT_EQ(Literal(name).find('['), std::string::npos);
}

} // namespace
} // namespace Engine
