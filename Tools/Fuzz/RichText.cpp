#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"
#include "Scripts/Game/UI/Text/RichTextExtension.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {

using namespace Engine;
using namespace Velmora::Games::Tidelorn::Game::UI::RichTextExtension;

namespace {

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

} // namespace

void RichText(std::string_view input) {
    const Markup markup = AsShown(input);
    Require(Utf8::Sanitize(markup.Text) == markup.Text, "the text is valid UTF-8");
    Require(AsShown(Literal(input)).Text == Markup::Plain(input).Text, "a literal shows as it is written");

    TextLayout layout(markup, Font(), input.size() % 2 == 0);
    CheckLayout(layout, {.Size = {400, 150}, .MinFontSize = 24, .Alignment = {0.5f, 0.5f}});
    CheckLayout(layout, {.Size = {200, 60}, .MinFontSize = 24, .Wraps = false});
    CheckLayout(layout, {.Size = {0, 0}});
}

} // namespace Fuzz
