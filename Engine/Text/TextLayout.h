#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Vec2.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/Markup.h"

namespace Engine {

class Font;

/// The box that a text is arranged in, and the rules for making it fit.
struct TextBox {
    Vec2 Size{};
    float FontSize = 48;
    /// A text that is too large for the box shrinks, but no further than this.
    float MinFontSize = 48;
    bool Wraps = true;
    float LineSpacing = 1;
    /// Where spare room leaves the text: (0, 0) is top left, (1, 1) bottom right.
    Vec2 Alignment{};

    bool operator==(const TextBox&) const = default;
};

/// A text turned into glyphs once, then arranged in lines as often as its box changes. It draws nothing.
class TextLayout {
public:
    /// A line's height, and the baseline's distance from its top, in em. Capitals sit in the middle of the line.
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float ASCENT = 0.95f;
    /// How far the middle of a line lies above its baseline.
    static constexpr float MIDDLE = ASCENT - LINE_HEIGHT / 2;
    /// The side of an inline picture, and the room that it takes in the line, in em.
    static constexpr float SPRITE_SIZE = 1.1f;
    static constexpr float SPRITE_ADVANCE = 1.18f;

    struct Glyph {
        /// Null for an inline picture and for a line feed.
        const FontFace* Face = nullptr;
        std::uint32_t Index = 0;
        /// The byte offset of its character in the markup's text, and the index of that character's span.
        std::uint32_t Offset = 0;
        std::uint32_t Span = 0;
        /// In em of the box's font size.
        float Advance = 0;
        Vec2 Bearing{};
        /// The pen on the baseline, from the box's top left with y down. Set by `Arrange`.
        Vec2 Pen{};
    };

    struct Line {
        /// Indices of glyphs.
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// In em, without the white space that ends it.
        float Width = 0;
        /// Its largest size tag.
        float Scale = 1;
        /// Where it starts on its baseline. Set by `Arrange`.
        Vec2 Pen{};
    };

    TextLayout() = default;
    TextLayout(Markup markup, const Font& font, bool isBold);

    /// Shapes another text in place of this one's, with or without its tags, and keeps the capacity that this one took:
    /// for a text that changes again and again.
    void Reshape(std::string_view source, bool hasTags, const Font& font, bool isBold);

    /// Breaks the lines, shrinks the text until it fits, and places the glyphs.
    void Arrange(const TextBox& box);
    /// The size that the text takes at the box's full font size, wrapped at its width.
    Vec2 Measure(const TextBox& box) const;

    const Markup& Source() const { return m_markup; }
    std::span<const Glyph> Glyphs() const { return m_glyphs; }
    std::span<const Line> Lines() const { return m_lines; }
    /// The font size after shrinking.
    float FontSize() const { return m_fontSize; }
    bool IsInsideBox() const { return m_isInsideBox; }
    bool HasMissingGlyphs() const { return m_hasMissingGlyphs; }

    /// The point on the baseline in front of the character at that byte offset.
    Vec2 CaretPosition(std::size_t offset) const;
    /// The byte offset of the gap between characters that is nearest to the point.
    std::size_t OffsetAt(Vec2 point) const;

    /// How many texts have been shaped in this run.
    static std::size_t ShapeCount();

private:
    struct Wrapping {
        std::vector<Line> Lines;
        /// In em.
        Vec2 Size{};
        /// The worst place at which a line had to be broken.
        LineBreak WorstBreak = LineBreak::Preferred;
    };

    void ShapeMarkup(const Font& font, bool isBold);
    void ShapeSpan(std::uint32_t index, const Font& font, bool isBold);
    void ShapeRun(std::uint32_t span, const FontFace& face, std::size_t begin, std::size_t end);
    /// Written over `wrapping`.
    void Wrap(const TextBox& box, float width, Wrapping& wrapping) const;
    std::size_t FindLineEnd(std::size_t begin, float width, LineBreak& worstBreak) const;
    void Balance(const TextBox& box, Wrapping& wrapping) const;
    void Place(const TextBox& box, float height);
    char ByteOf(std::size_t glyph) const { return m_markup.Text[m_glyphs[glyph].Offset]; }

    Markup m_markup;
    std::vector<Glyph> m_glyphs;
    /// Found when a line first overflows, which most labels and counters never do.
    mutable std::vector<LineBreak> m_breaks;
    std::vector<Line> m_lines;
    /// Capacity for shaping and for trying out lines, kept from one text and box to the next.
    std::vector<FontFace::Glyph> m_run;
    mutable Wrapping m_trial;
    mutable Wrapping m_narrower;
    float m_fontSize = 0;
    bool m_isInsideBox = true;
    bool m_hasMissingGlyphs = false;
};

} // namespace Engine
