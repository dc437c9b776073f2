/*
 * Shapes a text into glyphs measured in em, breaks them into lines and places them in a box.
 * Shaping runs once for each text; since advances do not depend on the font size, `Arrange` and
 * `Measure` can wrap the same glyphs at many sizes. `Arrange` must follow each shaping, which
 * clears the lines, before carets or points can be looked up. Both it and `Measure` write to the
 * same mutable scratch space, so even the const `Measure` must not run at the same time as another
 * call on one layout.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Text/Font.h"
#include "Engine/Text/FontFace.h"
#include "Engine/Text/Utf8.h"

namespace Engine {
namespace {

/// A box sized from `Measure` must hold the text whatever the rounding, in the box's units.
constexpr float TOLERANCE = 0.5f;
// A text of size 48 is tried at 48, 46.08, 44.24 and so on.
constexpr float SHRINK_STEP = 0.96f;
constexpr float DIGIT_SNUGNESS = 0.94f;
// Each step at least halves the range still searched, so five leave at most 1/64 of the first
// width.
constexpr int BALANCE_STEPS = 5;

std::size_t s_shapeCount = 0;

} // namespace

TextLayout::TextLayout(Markup markup, const Font& font, bool isBold) : m_markup(std::move(markup)) {
    ShapeMarkup(font, isBold);
}

void TextLayout::Reshape(std::string_view source, bool hasTags, const Font& font, bool isBold) {
    hasTags ? Markup::Parse(source, m_markup) : Markup::Plain(source, m_markup);
    ShapeMarkup(font, isBold);
}

void TextLayout::ShapeMarkup(const Font& font, bool isBold) {
    ++s_shapeCount;
    m_glyphs.clear();
    // Indexed by the bytes of the old text. `FindLineEnd` fills it again only when it is empty.
    m_breaks.clear();
    m_lines.clear();
    m_fontSize = 0;
    m_isInsideBox = true;
    m_hasMissingGlyphs = false;
    m_glyphs.reserve(m_markup.Text.size());
    for (std::uint32_t span = 0; span < m_markup.Spans.size(); ++span) ShapeSpan(span, font, isBold);
}

std::size_t TextLayout::ShapeCount() { return s_shapeCount; }

// Cuts the span into runs of one typeface. In "ab\ncd" the line feed has no face, so "ab" is
// shaped first, then the line feed gets a bare glyph without width, and "cd" starts a new run.
// This order keeps the glyphs in the order of the text.
void TextLayout::ShapeSpan(std::uint32_t index, const Font& font, bool isBold) {
    const Markup::Span& span = m_markup.Spans[index];
    if (!span.SpriteName.empty()) {
        m_glyphs.push_back({.Offset = static_cast<std::uint32_t>(span.Begin),
                            .Span = index,
                            .Advance = SPRITE_ADVANCE * span.Style.Scale});
        return;
    }

    const FontFace* runFace = nullptr;
    std::size_t runBegin = span.Begin;
    for (std::size_t next = span.Begin; next < span.End;) {
        const std::size_t offset = next;
        const char32_t codePoint = Utf8::Next(m_markup.Text, next);
        const FontFace* face = codePoint < U' ' ? nullptr : &font.FaceFor(codePoint, isBold || span.Style.IsBold);
        if (face != runFace) {
            if (runFace) ShapeRun(index, *runFace, runBegin, offset);
            runFace = face;
            runBegin = offset;
        }
        if (!face) m_glyphs.push_back({.Offset = static_cast<std::uint32_t>(offset), .Span = index});
    }
    if (runFace) ShapeRun(index, *runFace, runBegin, span.End);
}

void TextLayout::ShapeRun(std::uint32_t span, const FontFace& face, std::size_t begin, std::size_t end) {
    const SpanStyle& style = m_markup.Spans[span].Style;
    const bool isSpaced = style.CellWidth > 0;
    // Cells narrower than the typeface's zero would run its digits together.
    const float cellWidth = isSpaced ? std::max(style.CellWidth, face.AdvanceOf(U'0') * DIGIT_SNUGNESS) : 0;
    face.Shape(m_markup.Text, begin, end, isSpaced, m_run);
    for (const FontFace::Glyph& glyph : m_run) {
        // Glyphs without an advance, such as combining marks, keep it, so that they take no cell
        // of their own.
        const float advance = isSpaced && glyph.Advance > 0 ? cellWidth : glyph.Advance;
        // Half the added width goes in front: a glyph 0.4 em wide in a cell of 0.6 moves right by
        // 0.1. The vertical offset changes sign because y points down here.
        const Vec2 bearing{glyph.OffsetX + (advance - glyph.Advance) / 2, -glyph.OffsetY};
        m_glyphs.push_back({&face, glyph.Index, glyph.Cluster, span, advance * style.Scale, bearing * style.Scale});
        // Glyph 0 is what a font shows for a character that it lacks.
        m_hasMissingGlyphs |= glyph.Index == 0;
    }
}

// Returns the index after the line's last glyph, with a line feed counted in the line that it
// ends. Widths are in em.
std::size_t TextLayout::FindLineEnd(std::size_t begin, float width, LineBreak& worstBreak) const {
    std::size_t overflow = begin;
    for (float pen = 0; overflow < m_glyphs.size(); ++overflow) {
        if (ByteOf(overflow) == '\n') return overflow + 1;
        pen += m_glyphs[overflow].Advance;
        // Spaces may hang over the edge. The first glyph is taken however narrow the width, so
        // every overfull line still moves forward.
        if (pen > width && overflow > begin && ByteOf(overflow) != ' ') break;
    }
    if (overflow == m_glyphs.size()) return overflow;

    if (m_breaks.empty()) m_breaks = FindLineBreaks(m_markup.Text);
    for (const LineBreak wanted : {LineBreak::Preferred, LineBreak::Allowed, LineBreak::Forbidden}) {
        // Lower values are worse. Each level is noted before it is searched, so the worst one
        // needed by any line remains.
        worstBreak = std::min(worstBreak, wanted);
        for (std::size_t end = overflow; end > begin; --end) {
            const std::uint32_t offset = m_glyphs[end].Offset;
            // Glyphs with the same offset belong to one cluster, which is not torn apart here even
            // when a word has to be.
            if (m_breaks[offset] == wanted && offset != m_glyphs[end - 1].Offset) return end;
        }
    }
    return overflow;
}

void TextLayout::Wrap(const TextBox& box, float width, Wrapping& wrapping) const {
    if (!box.Wraps) width = std::numeric_limits<float>::infinity();
    wrapping.Lines.clear();
    wrapping.Size = {};
    wrapping.WorstBreak = LineBreak::Preferred;
    for (std::size_t begin = 0;;) {
        // The scale starts at 0 so that a line wholly in small text gets a height below 1; a line
        // without glyphs is set to 1 further down.
        Line line{begin, FindLineEnd(begin, width, wrapping.WorstBreak), 0, 0};
        float pen = 0;
        for (std::size_t glyph = line.Begin; glyph < line.End; ++glyph) {
            pen += m_glyphs[glyph].Advance;
            if (ByteOf(glyph) != ' ' && ByteOf(glyph) != '\n') line.Width = pen;
            line.Scale = std::max(line.Scale, m_markup.Spans[m_glyphs[glyph].Span].Style.Scale);
        }
        if (line.Begin == line.End) line.Scale = 1;
        wrapping.Size.x = std::max(wrapping.Size.x, line.Width);
        // Line spacing stretches every line but the first: three plain lines at 1.5 take 1.2 * (1
        // + 1.5 + 1.5) = 4.8 em.
        wrapping.Size.y += line.Scale * LINE_HEIGHT * (begin == 0 ? 1 : box.LineSpacing);
        wrapping.Lines.push_back(line);
        // A line feed at the very end opens one more, empty line, so "a\n" has two. An empty text
        // has one.
        const bool endsInLineFeed = line.End > line.Begin && ByteOf(line.End - 1) == '\n';
        if (line.End == m_glyphs.size() && !endsInLineFeed) return;
        begin = line.End;
    }
}

/// Narrows a centred text as far as it keeps its number of lines, so that no lone word dangles under a full line.
void TextLayout::Balance(const TextBox& box, Wrapping& wrapping) const {
    // A bisection between a width taken as too narrow and the widest line of the best wrapping so
    // far. From 10 em it tries 7.5; if that needs more lines or a worse break, it tries 8.75 next.
    float tooNarrow = wrapping.Size.x / 2;
    for (int step = 0; step < BALANCE_STEPS; ++step) {
        const float width = (tooNarrow + wrapping.Size.x) / 2;
        Wrap(box, width, m_narrower);
        if (m_narrower.Lines.size() == wrapping.Lines.size() && m_narrower.WorstBreak >= wrapping.WorstBreak) {
            std::swap(wrapping, m_narrower);
        } else {
            tooNarrow = width;
        }
    }
}

Vec2 TextLayout::Measure(const TextBox& box) const {
    Wrap(box, (box.Size.x + TOLERANCE) / box.FontSize, m_trial);
    return m_trial.Size * box.FontSize;
}

void TextLayout::Arrange(const TextBox& box) {
    const Vec2 room = box.Size + TOLERANCE;
    Wrapping& wrapping = m_trial;
    for (m_fontSize = box.FontSize;; m_fontSize = std::max(box.MinFontSize, m_fontSize * SHRINK_STEP)) {
        Wrap(box, room.x / m_fontSize, wrapping);
        const Vec2 size = wrapping.Size * m_fontSize;
        // An empty text still has the height of a line, but nothing that could stick out.
        m_isInsideBox = m_glyphs.empty() || (size.x <= room.x && size.y <= room.y);
        const bool splitsWord = wrapping.WorstBreak == LineBreak::Forbidden;
        // A split word counts as a misfit even inside the box. At the smallest size the last trial
        // stands, whether it fits or not. The bound of 1 ends the loop when `MinFontSize` is 0.
        if ((m_isInsideBox && !splitsWord) || !(m_fontSize > std::max(box.MinFontSize, 1.0f))) break;
    }
    if (box.Wraps && box.Alignment.x == 0.5f && wrapping.Lines.size() > 1) Balance(box, wrapping);
    // Swapped, so that the last lines' capacity serves the next trial.
    m_lines.swap(wrapping.Lines);
    Place(box, wrapping.Size.y * m_fontSize);
}

void TextLayout::Place(const TextBox& box, float height) {
    // Spare room is negative for a text that is too tall, so a centred one sticks out equally at
    // top and bottom.
    float bottom = (box.Size.y - height) * box.Alignment.y;
    for (Line& line : m_lines) {
        const float em = line.Scale * m_fontSize;
        // Must add up to the same heights as `Wrap`, or the alignment would be off. At size 40 the
        // first plain line ends at 48 and has its baseline at 48 - 10 = 38.
        bottom += em * LINE_HEIGHT * (line.Begin == 0 ? 1 : box.LineSpacing);
        line.Pen = {(box.Size.x - line.Width * m_fontSize) * box.Alignment.x, bottom - em * (LINE_HEIGHT - ASCENT)};
        Vec2 pen = line.Pen;
        for (std::size_t glyph = line.Begin; glyph < line.End; ++glyph) {
            m_glyphs[glyph].Pen = pen;
            pen.x += m_glyphs[glyph].Advance * m_fontSize;
        }
    }
}

Vec2 TextLayout::CaretPosition(std::size_t offset) const {
    // The search relies on glyph offsets that never fall. An offset inside a cluster finds the
    // glyph after it.
    const auto next = std::ranges::lower_bound(m_glyphs, offset, {}, &Glyph::Offset);
    if (next != m_glyphs.end()) return next->Pen;
    if (m_lines.empty()) return {};
    // Behind a final line feed the caret belongs on the empty last line, not beside the line feed.
    if (m_lines.back().Begin == m_lines.back().End) return m_lines.back().Pen;
    return m_glyphs.back().Pen + Vec2{m_glyphs.back().Advance * m_fontSize, 0};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    if (m_lines.empty()) return 0;
    const Line& line = *std::ranges::min_element(
        m_lines, {}, [&](const Line& candidate) { return std::abs(candidate.Pen.y - MIDDLE * m_fontSize - point.y); });
    for (std::size_t index = line.Begin; index < line.End; ++index) {
        const Glyph& glyph = m_glyphs[index];
        // Past the end of any line but the last, the answer is the offset of its last glyph, since
        // the one after it would put the caret on the next line. Right of "ab" in "ab\ncd" that is
        // 2, the line feed.
        const bool endsLine = index + 1 == line.End && &line != &m_lines.back();
        if (endsLine || point.x < glyph.Pen.x + glyph.Advance * m_fontSize / 2) return glyph.Offset;
    }
    return m_markup.Text.size();
}

} // namespace Engine
