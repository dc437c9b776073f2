/*
 * Takes arbitrary text through the steps from typed string to placed glyphs: RichText() parses it,
 * checks the parsed text and lays it out in boxes of several sizes. One layout serves all the
 * boxes in turn, so each pass also starts from what the last one left. The same text is then
 * shaped in a layout used before for another, and both must agree glyph by glyph.
 */
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"
#include "Scripts/Game/UI/Text/RichTextExtension.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {

using namespace Engine;
using namespace Velmora::Games::Tidelorn::Game::UI::RichTextExtension;

namespace {

// Line breaks are replaced before icons, and both before the tags are parsed; RichText() repeats
// the first two steps for CheckReshaped(), which needs the unparsed string.
Markup AsShown(std::string_view text) { return Markup::Parse(ReplaceIcons(ReplaceLineBreaks(std::string(text)))); }

void CheckLayout(TextLayout& layout, const TextBox& box) {
    layout.Measure(box);
    layout.Arrange(box);
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        Require(std::isfinite(glyph.Pen.x) && std::isfinite(glyph.Pen.y), "every glyph has a place");
    }
    const std::size_t length = layout.Source().Text.size();
    Require(layout.OffsetAt(layout.CaretPosition(length / 2)) <= length, "the caret stays within the text");
}

/// A layout shaped again in the capacity of another text must come out as a fresh one.
void CheckReshaped(const std::string& source, const TextLayout& fresh, const TextBox& box, bool isBold) {
    // First laid out with another text, the input's second half, so that a finding plays again on its own.
    TextLayout reshaped;
    // For "abcd" this shapes "cd" in the opposite weight, so that anything left over from it shows
    // in the second shaping.
    reshaped.Reshape(std::string_view(source).substr(source.size() / 2), true, Font(), !isBold);
    reshaped.Arrange(box);
    reshaped.Reshape(source, true, Font(), isBold);
    reshaped.Measure(box);
    reshaped.Arrange(box);
    Require(reshaped.Glyphs().size() == fresh.Glyphs().size() && reshaped.Lines().size() == fresh.Lines().size() &&
                reshaped.FontSize() == fresh.FontSize() && reshaped.IsInsideBox() == fresh.IsInsideBox(),
            "a text shaped again in place takes as many glyphs and lines, at the same size, as a fresh one");
    // The counts are known to match here, as Require() aborts otherwise, so one index serves both
    // lists.
    for (std::size_t index = 0; index < fresh.Glyphs().size(); ++index) {
        const TextLayout::Glyph& again = reshaped.Glyphs()[index];
        const TextLayout::Glyph& glyph = fresh.Glyphs()[index];
        Require(again.Index == glyph.Index && again.Offset == glyph.Offset && again.Pen == glyph.Pen,
                "a text shaped again in place puts each glyph where a fresh one does");
    }
}

} // namespace

void RichText(std::string_view input) {
    const Markup markup = AsShown(input);
    Require(Utf8::Sanitize(markup.Text) == markup.Text, "the text is valid UTF-8");
    Require(AsShown(Literal(input)).Text == Markup::Plain(input).Text, "a literal shows as it is written");

    TextLayout layout(markup, Font(), input.size() % 2 == 0);
    CheckLayout(layout, {.Size = {400, 150}, .MinFontSize = 24, .Alignment = {0.5f, 0.5f}});
    CheckLayout(layout, {.Size = {200, 60}, .MinFontSize = 24, .Wraps = false});
    CheckLayout(layout, {.Size = {0, 0}});

    const TextBox box{.Size = {400, 150}, .MinFontSize = 24, .Alignment = {0.5f, 0.5f}};
    // The last check left the layout arranged for the empty box, so it needs measuring and
    // arranging anew before it can serve as the yardstick.
    layout.Measure(box);
    layout.Arrange(box);
    CheckReshaped(ReplaceIcons(ReplaceLineBreaks(std::string(input))), layout, box, input.size() % 2 == 0);
}

} // namespace Fuzz
