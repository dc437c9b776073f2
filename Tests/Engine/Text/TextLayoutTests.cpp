/*
 * Checks how text is broken into lines, shrunk to its box, measured and mapped between caret
 * offsets and positions. Most tests go through Arranged, which parses and lays out a source in a
 * box given in em, and LinesOf, which turns the lines back into strings. The later tests lay out
 * random text, and compare a layout that is reused with fresh ones.
 */
#include "Engine/Text/TextLayout.h"

#include <random>

#include <gmock/gmock.h>

#include "Engine/Text/Font.h"
#include "Engine/Text/FontFace.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// The box is given in em.
TextLayout Arranged(std::string_view source, Vec2 size, TextBox box = {}) {
    TextLayout layout(Markup::Parse(source), Font(), false);
    // The default font size is 48, so a box of {5, 9} becomes 240 by 432.
    box.Size = size * box.FontSize;
    layout.Arrange(box);
    return layout;
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
    const std::string& text = layout.Source().Text;
    // Lines hold ranges of glyphs, which this turns into offsets into the text. The end of the
    // last line lies one past the last glyph and stands for the end of the text.
    const auto offsetOf = [&](std::size_t glyph) {
        return glyph < layout.Glyphs().size() ? layout.Glyphs()[glyph].Offset : text.size();
    };
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) {
        lines.push_back(text.substr(offsetOf(line.Begin), offsetOf(line.End) - offsetOf(line.Begin)));
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereEachLanguageDoes) {
    // The space at a break stays with the line before it.
    EXPECT_THAT(LinesOf(Arranged("small fish swim", {5, 9})), ElementsAre("small fish ", "swim"));
    // A tag and a line break each end a line, and a break at the very end opens an empty last
    // line.
    EXPECT_THAT(LinesOf(Arranged("a<br>\nb\n", {5, 9})), ElementsAre("a\n", "\n", "b\n", ""));
    // The break comes after the particle, not inside the following verb, although more characters
    // would fit into 8 em.
    EXPECT_THAT(LinesOf(Arranged("エネルギーを集めました。", {8, 9})), ElementsAre("エネルギーを", "集めました。"));
    // Three ideographs would fit into 3.2 em, but the full stop may not begin a line, so it takes
    // the third one along.
    EXPECT_THAT(LinesOf(Arranged("海海海。", {3.2f, 9})), ElementsAre("海海", "海。"));
    // Korean breaks at the space, not between syllables.
    EXPECT_THAT(LinesOf(Arranged("생물이 에너지를", {5.5f, 9})), ElementsAre("생물이 ", "에너지를"));
    // A picture stands in the text as U+FFFC and is not parted from the number before it.
    EXPECT_THAT(LinesOf(Arranged("for 500<sprite name=\"e\">", {4, 9})), ElementsAre("for ", "500\uFFFC"));
    // A line takes at least one glyph even when the box has no width, or the breaking would never
    // advance.
    EXPECT_THAT(LinesOf(Arranged("ab", {0, 9})), ElementsAre("a", "b"));
}

TEST(TextLayout, CentredLinesAreEvenedOut) {
    const TextLayout layout = Arranged("one two one two one two", {10.5f, 9}, {.Alignment = {0.5f, 0}});
    EXPECT_THAT(LinesOf(layout), ElementsAre("one two one ", "two one two"));
    // Width is in em while the pen is in the box's units, hence the factor 48. Half of the room
    // left over goes before the line.
    EXPECT_NEAR(layout.Lines()[0].Pen.x, (10.5f - layout.Lines()[0].Width) * 48 / 2, 0.01f);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordOrOverflow) {
    // The size may go from 48 down to 24.
    const TextBox shrinking{.MinFontSize = 24};
    const TextLayout word = Arranged("Sternschnuppe", {6, 9}, shrinking);
    EXPECT_THAT(LinesOf(word), ElementsAre("Sternschnuppe"));
    EXPECT_LT(word.FontSize(), 48);
    EXPECT_TRUE(word.IsInsideBox());

    // Text that already fits keeps its full size.
    EXPECT_EQ(Arranged("fish", {6, 1.2f}, shrinking).FontSize(), 48);

    // Shrinking stops at the minimum, and the layout then reports that it lies outside its box.
    const TextLayout hopeless = Arranged("far too many words for such a small box", {4, 1.2f}, shrinking);
    EXPECT_EQ(hopeless.FontSize(), 24);
    EXPECT_FALSE(hopeless.IsInsideBox());
}

TEST(TextLayout, FitsTheBoxThatItMeasured) {
    TextLayout layout(Markup::Parse("several words<br><size=0.7em>in two sizes, wrapped"), Font(), false);
    TextBox box{.Size = {250, 0}, .MinFontSize = 24, .LineSpacing = 1.1f};
    // Arranging in exactly the measured size must neither shrink the text nor count as overflow,
    // which a small rounding difference between the two could cause.
    box.Size = layout.Measure(box);
    layout.Arrange(box);
    EXPECT_EQ(layout.FontSize(), 48);
    EXPECT_TRUE(layout.IsInsideBox());
}

TEST(TextLayout, SpacedDigitsKeepACounterStill) {
    const auto width = [](std::string_view source) { return Arranged(source, {9, 9}).Lines()[0].Width; };
    EXPECT_LT(width("111"), width("888"));
    // The tag gives each digit the same advance, so three digits at 1 em are 3 em wide whatever
    // they are.
    EXPECT_EQ(width("<mspace=0.5em>111"), width("<mspace=0.5em>888"));
    EXPECT_EQ(width("<mspace=1em>180"), 3);
}

TEST(TextLayout, FallsBackThroughTheTypefacesAndReportsWhatNoneHas) {
    EXPECT_FALSE(Arranged("Größe 海 바다 ✓ ∞ \uFFFD", {9, 9}).HasMissingGlyphs());
    EXPECT_TRUE(Arranged("\U00013000", {9, 9}).HasMissingGlyphs());
}

TEST(TextLayout, AnyJumbleIsLaidOutWithEveryGlyphOnOneLine) {
    // Includes a lone combining mark, a joiner, right-to-left text, an invalid byte and the first
    // byte of an unfinished UTF-8 sequence, so that joined pieces also form broken text.
    const std::string_view pieces[] = {"a",   " ",    "\n",      "\u0301",     "海",           "。",
                                       "바",  "سلام", "\u200D",  "\xFF",       "\xE6",         "<",
                                       ">",   "<b>",  "</size>", "<size=9em>", "<mspace=1em>", "<sprite name=\"a\">",
                                       "&#0;"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 chance(1);
    for (int round = 0; round < 500; ++round) {
        // Each step ends the text with a chance of 1 in 24, so it has 23 pieces on average and is
        // sometimes empty.
        std::string source;
        while (chance() % 24 != 0) source += pieces[chance() % std::size(pieces)];
        const TextLayout layout = Arranged(source, Vec2(chance() % 6, 2), {.MinFontSize = 30, .Alignment = {0.5f, 0}});
        std::size_t placed = 0;
        // The first line must begin at glyph 0 and each later one where the line before it ended,
        // so no glyph is skipped or placed twice.
        for (const auto& line : layout.Lines()) ASSERT_EQ(line.Begin, std::exchange(placed, line.End)) << source;
        EXPECT_EQ(placed, layout.Glyphs().size()) << source;
        EXPECT_TRUE(std::ranges::is_sorted(layout.Glyphs(), {}, &TextLayout::Glyph::Offset)) << source;
    }
}

TEST(TextLayout, ATextShapedAgainInPlaceComesOutAsAFreshOne) {
    const auto glyphsOf = [](const TextLayout& layout) {
        // Tuples let two layouts be compared whole. Faces are compared by address, so both layouts
        // must use the same font.
        std::vector<std::tuple<const FontFace*, std::uint32_t, std::uint32_t, std::uint32_t, float, float, float>> all;
        for (const auto& glyph : layout.Glyphs()) {
            all.emplace_back(glyph.Face, glyph.Index, glyph.Offset, glyph.Span, glyph.Advance, glyph.Pen.x,
                             glyph.Pen.y);
        }
        return all;
    };
    const auto linesOf = [](const TextLayout& layout) {
        std::vector<std::tuple<std::size_t, std::size_t, float, float, float>> all;
        for (const auto& line : layout.Lines())
            all.emplace_back(line.Begin, line.End, line.Width, line.Scale, line.Pen.y);
        return all;
    };
    // Long texts that must be broken, missing glyphs, pictures and plain text, each after one of the others.
    const std::string_view sources[] = {"far too many words for such a small box, broken",
                                        "\U00013000 x",
                                        "<mspace=0.5em>1</mspace>.<mspace=0.5em>25 K",
                                        "short",
                                        "for 500<sprite name=\"e\"> and more words to wrap<br>again",
                                        ""};
    const TextBox boxes[] = {{.Size = {200, 400}, .MinFontSize = 24, .Alignment = {0.5f, 0}},
                             {.Size = {90, 60}, .MinFontSize = 30}};
    Font font;
    // Lives through all rounds, so anything left over from the text before would show up as a
    // difference.
    TextLayout reused;
    for (int round = 0; round < 3; ++round) {
        for (const std::string_view source : sources) {
            for (const bool hasTags : {true, false}) {
                // The round shifts the choice, so a source meets the other box in the next round.
                const TextBox& box = boxes[(round + source.size()) % std::size(boxes)];
                // The last argument is true in the middle round only, so the reused layout is
                // switched both on and off.
                reused.Reshape(source, hasTags, font, round == 1);
                // Without tags the same source is taken as plain text, so its markup is laid out
                // as characters.
                TextLayout fresh(hasTags ? Markup::Parse(source) : Markup::Plain(source), font, round == 1);
                EXPECT_EQ(reused.Measure(box), fresh.Measure(box)) << source;
                reused.Arrange(box);
                fresh.Arrange(box);
                EXPECT_EQ(reused.Source().Text, fresh.Source().Text) << source;
                EXPECT_EQ(reused.Source().Spans.size(), fresh.Source().Spans.size()) << source;
                EXPECT_EQ(glyphsOf(reused), glyphsOf(fresh)) << source;
                EXPECT_EQ(linesOf(reused), linesOf(fresh)) << source;
                EXPECT_EQ(reused.FontSize(), fresh.FontSize()) << source;
                EXPECT_EQ(reused.IsInsideBox(), fresh.IsInsideBox()) << source;
                EXPECT_EQ(reused.HasMissingGlyphs(), fresh.HasMissingGlyphs()) << source;
            }
        }
    }
}

TEST(TextLayout, TheCaretIsFoundAgainWhereItIsShown) {
    const TextLayout layout = Arranged("fi 海\nsmall fish swim\n", {5, 9});
    // Offsets count bytes; 4 and 5 are left out because they fall inside the three bytes of 海. 17
    // and 18 lie on either side of the wrap before "swim", and 23 is the empty line after the last
    // break.
    for (const std::size_t offset : {0, 1, 3, 6, 7, 17, 18, 22, 23}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretPosition(offset)), offset);
    }
    // A point far outside an empty text still gives a valid offset.
    EXPECT_EQ(Arranged("", {5, 9}).OffsetAt({99, 99}), 0u);
}

} // namespace
} // namespace Engine
