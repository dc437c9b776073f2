/*
 * Shapes, arranges and draws marked-up text with inline icons, doing each stage only when its
 * input has changed. Shaped turns the markup into spans and glyphs and loads the icons; Arranged
 * fits that result to the object's present size; Draw goes through Arranged, so it needs no call
 * beforehand. The const methods share these cached results, and reshaping discards those that
 * depend on it.
 */
#include "Engine/UI/TextElement.h"

#include <cmath>

#include "Engine/Render/Batcher.h"
#include "Engine/Text/GlyphCache.h"

namespace Engine {
namespace {

/// In em.
constexpr float ITALIC_SLANT = 0.18f;
constexpr float SHADOW_DROP = 0.06f;

// Slants by shifting a corner right in proportion to its height, so points on the baseline stay
// put and one 1 em above it moves by the whole slant.
void DrawGlyph(Batcher& batcher, const GlyphImage& image, Vec2 pen, float em, float slant, Paint paint) {
    const auto corner = [&](Vec2 share) {
        const Vec2 point = image.Bounds.Min + image.Bounds.Size() * share;
        return Vertex{pen + Vec2{point.x + point.y * slant, point.y} * em, image.Region.At(share), paint};
    };
    batcher.DrawQuad(image.Region.Page, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

/// How far to move a point up so that it lies between two rows of pixels, where a baseline is sharp.
float SnapToPixelRow(const Affine& toPixels, Vec2 point) {
    // Rows of pixels mean nothing to rotated text, and a zero scale would divide by zero.
    if (toPixels.X.y != 0 || toPixels.Y.y == 0) return 0;
    const float row = toPixels.Point(point).y;
    // The shift is found in pixels and returned in local units: row 10.3 at a scale of 2 gives
    // -0.15.
    return (std::round(row) - row) / toPixels.Y.y;
}

} // namespace

ENGINE_BEHAVIOUR(TextElement);

void TextElement::Describe(Fields<TextElement>& fields) {
    fields.Include<Graphic>();
    fields.Add("m_Markup", &TextElement::m_Markup);
    fields.Add("m_Font", &TextElement::m_Font);
    fields.Add("m_IconFolder", &TextElement::m_IconFolder);
    fields.Add("m_PointSize", &TextElement::m_PointSize);
    fields.Add("m_MinScale", &TextElement::m_MinScale).Range(0, 1);
    fields.Add("m_LineSpacing", &TextElement::m_LineSpacing);
    fields.Add("m_Alignment", &TextElement::m_Alignment);
    fields.Add("m_IsBold", &TextElement::m_IsBold);
    fields.Add("m_Wraps", &TextElement::m_Wraps);
    fields.Add("m_AllowsTags", &TextElement::m_AllowsTags);
    fields.Add("m_Shadow", &TextElement::m_Shadow);
    fields.AfterRead(&TextElement::Reshape);
}

void TextElement::SetText(std::string_view markup) { Change(m_Markup, markup); }

void TextElement::SetFont(const Font& font) { Change(m_Font, font); }

void TextElement::SetBold(bool isBold) { Change(m_IsBold, isBold); }

void TextElement::SetAllowsTags(bool allowsTags) { Change(m_AllowsTags, allowsTags); }

void TextElement::SetIconFolder(std::string_view folder) { Change(m_IconFolder, folder); }

// Icons appear as their sprite's name in angle brackets, so a span with the sprite "coin" yields
// <coin>.
std::string TextElement::PlainText() const {
    const Markup& source = Shaped().Source();
    std::string text;
    for (const Markup::Span& span : source.Spans) {
        text += span.SpriteName.empty() ? source.Text.substr(span.Begin, span.End - span.Begin)
                                        : fmt::format("<{}>", span.SpriteName);
    }
    return text;
}

bool TextElement::Fits() const {
    const TextLayout& layout = Arranged();
    // Arranged has filled m_icons by now, with one entry for each span. An empty entry whose span
    // names a sprite is an icon that was not found.
    for (std::size_t span = 0; span < m_icons.size(); ++span) {
        if (!m_icons[span] && !layout.Source().Spans[span].SpriteName.empty()) return false;
    }
    return layout.IsInsideBox() && !layout.HasMissingGlyphs();
}

TextBox TextElement::BoxOf(Vec2 size) const {
    const auto place = static_cast<int>(m_Alignment);
    // Reads the alignment as a cell in rows of three: value 5 is column 2 of row 1, which gives
    // the shares 1 and 0.5.
    return {size, m_PointSize, m_PointSize * m_MinScale, m_Wraps, m_LineSpacing, Vec2(place % 3, place / 3) * 0.5f};
}

TextLayout& TextElement::Shaped() const {
    if (m_isShaped) return m_layout;
    m_layout.Reshape(m_Markup, m_AllowsTags, m_Font, m_IsBold);
    m_isShaped = true;
    // The box may stay the same while the text changes, so both cached boxes must go or the old
    // arrangement and measurement would pass for current.
    m_arrangedBox.reset();
    m_measured.reset();
    m_icons.clear();
    for (const Markup::Span& span : m_layout.Source().Spans) {
        if (span.SpriteName.empty()) {
            // A text span takes an empty entry, which keeps m_icons in step with the spans that
            // glyphs index.
            m_icons.emplace_back();
            continue;
        }
        m_iconName.assign(m_IconFolder).append(1, '/').append(span.SpriteName);
        m_icons.push_back(Sprite::Exists(m_iconName) ? Sprite(m_iconName) : Sprite());
    }
    return m_layout;
}

const TextLayout& TextElement::Arranged() const {
    TextLayout& layout = Shaped();
    // Comparing the whole box catches a resized object without any notice from it.
    if (const TextBox box = BoxOf(GetTransform().Size()); m_arrangedBox != box) {
        layout.Arrange(box);
        m_arrangedBox = box;
    }
    return layout;
}

// Measures without touching the arrangement that Draw uses, and remembers the last box asked for.
// The width returned never exceeds maxWidth, even if the text measures wider.
Vec2 TextElement::PreferredSize(float maxWidth) {
    const TextLayout& layout = Shaped();
    const TextBox box = BoxOf({maxWidth, 0});
    if (!m_measured || m_measured->first != box) m_measured = {box, layout.Measure(box)};
    return glm::min(m_measured->second, Vec2{maxWidth, UNLIMITED});
}

void TextElement::Draw(Batcher& batcher, Color tint) {
    // The shadow goes first so that the text covers it, and it fades along with the tint.
    if (m_Shadow.a > 0) DrawGlyphs(batcher, m_Shadow.WithAlpha(m_Shadow.a * tint.a), true);
    DrawGlyphs(batcher, tint, false);
}

void TextElement::DrawGlyphs(Batcher& batcher, Color tint, bool isShadow) const {
    const TextLayout& layout = Arranged();
    const Affine& toPixels = GetTransform().LocalToWorld();
    const float pixelsPerUnit = glm::length(toPixels.Y);
    const Rect area = GetTransform().LocalRect();
    const float size = layout.FontSize();
    const Vec2 topLeft{area.Min.x, area.Max.y - (isShadow ? SHADOW_DROP * size : 0)};
    // Layout positions count down from the top, while local space counts up.
    const Vec2 upwards{1, -1};

    for (const TextLayout::Line& line : layout.Lines()) {
        // One shift serves a whole line, so its glyphs keep a common baseline.
        const Vec2 origin = topLeft + Vec2{0, SnapToPixelRow(toPixels, topLeft + line.Pen * upwards)};
        for (const TextLayout::Glyph& glyph : layout.Glyphs().subspan(line.Begin, line.End - line.Begin)) {
            const SpanStyle& style = layout.Source().Spans[glyph.Span].Style;
            const Vec2 pen = origin + (glyph.Pen + glyph.Bearing * size) * upwards;
            const float em = size * style.Scale;
            const float alpha = tint.a * style.Alpha * style.Tint.value_or(Color{}).a;

            if (const Sprite icon = m_icons[glyph.Span]) {
                const Vec2 middle = pen + Vec2{TextLayout::SPRITE_ADVANCE / 2, TextLayout::MIDDLE} * em;
                // An icon ignores the text's colour and follows only its alpha; its shadow does
                // take the shadow's colour.
                const Paint paint = (isShadow ? tint : Color{}).WithAlpha(alpha);
                batcher.DrawSprite(icon, Rect::FromCenter(middle, Vec2{TextLayout::SPRITE_SIZE * em}), paint);
            } else if (glyph.Face) {
                // Asks for a raster that suits the size on screen: an em of 20 units at 2 pixels a
                // unit asks for 40.
                const int rasterSize = GlyphCache::RasterSize(em * pixelsPerUnit);
                const GlyphImage& image = GlyphCache::Get(*glyph.Face, glyph.Index, rasterSize);
                // A glyph without an outline, such as a space, has nothing to draw.
                if (image.Bounds.IsEmpty()) continue;
                // A span's own tint replaces the text's colour but not the shadow's, though its
                // alpha counts in both.
                const Paint paint = (isShadow ? tint : style.Tint.value_or(tint)).WithAlpha(alpha);
                DrawGlyph(batcher, image, pen, em, style.IsItalic ? ITALIC_SLANT : 0, paint);
            }
        }
    }
}

} // namespace Engine
