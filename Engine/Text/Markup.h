#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

/// How the tags around a stretch of text change its look.
struct SpanStyle {
    bool IsBold = false;
    bool IsItalic = false;
    /// Relative to the element's font size.
    float Scale = 1;
    /// The width of every character, in em, though never too narrow for the digits; 0 leaves each its own.
    float CellWidth = 0;
    std::optional<Color> Tint;
    float Alpha = 1;

    bool operator==(const SpanStyle&) const = default;
};

/// A text with its tags taken out and turned into styled spans.
///
/// The tags are `<b>`, `<i>`, `<color=#RRGGBB[AA]>`, `<alpha=#AA>`, `<size=0.7em>` (or `70%`) and `<mspace=0.5em>`,
/// each lasting until its closing tag or the end, `<br>` and `<sprite name="NAME">`. `&#60;` is the character of
/// that number. Whatever else looks like a tag is text.
struct Markup {
    struct Span {
        /// Byte offsets into `Text`.
        std::size_t Begin = 0;
        std::size_t End = 0;
        SpanStyle Style;
        /// When set, the span is one stand-in character for this inline picture.
        std::string SpriteName;
    };

    static Markup Parse(std::string_view source);
    /// The source as it stands, in one span.
    static Markup Plain(std::string_view source);
    /// Each of those written over `markup`, which keeps its capacity: for a text that changes again and again.
    static void Parse(std::string_view source, Markup& markup);
    static void Plain(std::string_view source, Markup& markup);

    /// Valid UTF-8.
    std::string Text;
    std::vector<Span> Spans;
};

/// Escapes text from outside the game (a player's name, a server's answer), so that it shows exactly as written:
/// nothing in it is taken for a tag, in angle or square brackets.
std::string Literal(std::string_view text);

} // namespace Engine
