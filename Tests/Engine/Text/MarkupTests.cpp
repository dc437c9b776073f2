#include "Engine/Text/Markup.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Markup, TagsNestAndLastUntilClosed) {
    const Markup markup =
        Markup::Parse("a<color=#FF0000><b>b<color=#00FF00>c</color>d</b></color><size=0.7em><i>e<alpha=#00>f<br/>");
    EXPECT_EQ(markup.text, "abcdef\n");
    const Color red{1, 0, 0}, green{0, 1, 0};
    const SpanStyle expected[] = {{},
                                  {.bold = true, .color = red},
                                  {.bold = true, .color = green},
                                  {.bold = true, .color = red},
                                  {.italic = true, .scale = 0.7f},
                                  {.italic = true, .scale = 0.7f, .alpha = 0}};
    ASSERT_EQ(markup.spans.size(), std::size(expected));
    for (std::size_t i = 0; i < markup.spans.size(); ++i) EXPECT_EQ(markup.spans[i].style, expected[i]) << i;
}

TEST(Markup, EachPictureHasASpanOfItsOwn) {
    const Markup markup = Markup::Parse(R"(<sprite name="a"><sprite name="a">x)");
    ASSERT_EQ(markup.spans.size(), 3u);
    EXPECT_EQ(markup.spans[1].sprite, "a");
    EXPECT_EQ(markup.spans[2].sprite, "");
}

TEST(Markup, WhatIsNoTagIsShown) {
    for (const char* text : {"1 < 2 > 0", "<", "<>", "<b", "<u>x</u>", "<b=1>", "<color=red>", "<alpha=#1>", "<size>",
                             "<size=-1em>", "<size=nanem>", "<size=1e9em>", "<sprite name=\"\">", "R&D", "&#;", "&#x;"})
        EXPECT_EQ(Markup::Parse(text).text, text);
    EXPECT_EQ(Markup::Parse("</b>a\xFF&#55296;").text, "a��");
}

TEST(Markup, LiteralTextComesOutAsItWentIn) {
    const std::string_view name = R"(<b>[e] &#60; <sprite name="a"><br/>海)";
    const Markup markup = Markup::Parse(Literal(name));
    EXPECT_EQ(markup.text, name);
    EXPECT_EQ(markup.spans.size(), 1u);
    EXPECT_EQ(Literal(name).find('['), std::string::npos);
}

} // namespace
} // namespace Engine
