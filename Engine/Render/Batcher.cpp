#include "Engine/Render/Batcher.h"

#include <algorithm>

namespace Engine {
namespace {

/// A quad gains at most one corner from each side of the clip; one that is twisted, twice that.
constexpr std::size_t MAX_CORNERS = 16;
/// Reading the atlas is most of what a pixel costs a software driver. A plain area of this share of the screen is
/// worth a draw call that does without, as long as the frame has few; one of the second share always is.
constexpr float LARGE_SHARE = 0.015f;
constexpr float HUGE_SHARE = 0.25f;
constexpr std::size_t FEW_BATCHES = 24;
constexpr Pixel OPAQUE_WHITE{255, 255, 255, 255};

std::uint8_t ToByte(float share) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and done for every vertex.
    return share > 0.0f ? static_cast<std::uint8_t>(std::min(share, 1.0f) * 255.0f + 0.5f) : 0;
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    Vertex vertex{Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), {}, from.Page};
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        const float value = Lerp<float>(from.Tint.Premultiplied.*channel, to.Tint.Premultiplied.*channel, t);
        vertex.Tint.Premultiplied.*channel = ToByte(value / 255.0f);
    }
    return vertex;
}

/// A polygon that is being cut down to the clip.
struct Outline {
    std::array<Vertex, MAX_CORNERS> Corners;
    std::size_t Count = 0;

    void Add(const Vertex& corner) {
        if (Count < MAX_CORNERS) Corners[Count++] = corner;
    }

    /// The part whose coordinate along `axis` lies on the `side` (1 or -1) of `limit`.
    Outline Cut(int axis, float limit, float side) const {
        Outline kept;
        for (std::size_t i = 0; i < Count; ++i) {
            const Vertex& from = Corners[i];
            const Vertex& to = Corners[(i + 1) % Count];
            const float fromDepth = (from.Position[axis] - limit) * side, toDepth = (to.Position[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }
};

bool IsUpright(const Affine& transform) { return transform.X.y == 0.0f && transform.Y.x == 0.0f; }

/// Takes the part under `cover` out of the rectangles that show, unless that would leave more than they can hold.
void Subtract(Batcher::Shown& shown, const Rect& cover) {
    Batcher::Shown kept;
    for (std::size_t i = 0; i < shown.Count; ++i) {
        const Rect& part = shown.Parts[i];
        const Rect hidden = part.Intersection(cover);
        if (hidden.IsEmpty()) {
            kept.Parts[kept.Count++] = part;
            continue;
        }
        std::array<Rect, 4> rest;
        std::size_t count = 0;
        if (part.Min.y < hidden.Min.y) rest[count++] = {part.Min, {part.Max.x, hidden.Min.y}};
        if (hidden.Max.y < part.Max.y) rest[count++] = {{part.Min.x, hidden.Max.y}, part.Max};
        if (part.Min.x < hidden.Min.x) rest[count++] = {{part.Min.x, hidden.Min.y}, {hidden.Min.x, hidden.Max.y}};
        if (hidden.Max.x < part.Max.x) rest[count++] = {{hidden.Max.x, hidden.Min.y}, {part.Max.x, hidden.Max.y}};
        // Each part still to come needs a place too.
        if (kept.Count + count + (shown.Count - i - 1) > Batcher::Shown::MOST_PARTS) {
            kept.Parts[kept.Count++] = part;
            continue;
        }
        for (std::size_t j = 0; j < count; ++j) kept.Parts[kept.Count++] = rest[j];
    }
    shown = kept;
}

} // namespace

Paint::Paint(const Color& color, float glow) {
    // Blending is premultiplied, where a colour that hides nothing is pure light.
    const float alpha = Clamp01(color.a);
    Premultiplied = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                     ToByte(alpha * (1.0f - glow))};
}

void Batcher::Begin(Vec2 screenSize) {
    m_screenSize = screenSize;
    m_clips.assign(1, Rect{{}, screenSize});
    m_isApart = false;
    m_apartCount = 0;
    m_vertices.clear();
    m_batches.clear();
    m_covers.clear();
    m_glass.clear();
    SetTransform({});
}

void Batcher::SetTransform(const Affine& toPixels) {
    m_transform = toPixels;
    m_pixelsPerUnit = {glm::length(toPixels.X), glm::length(toPixels.Y)};
}

void Batcher::PushClip(const Rect& pixels) { m_clips.push_back(m_clips.back().Intersection(pixels)); }

void Batcher::PopClip() {
    if (m_clips.size() > 1) m_clips.pop_back();
}

bool Batcher::IsVisible(const Rect& area) const { return m_clips.back().Overlaps(m_transform.Bounds(area)); }

void Batcher::DrawRect(const Rect& area, Paint paint) {
    const Vec2 share = m_transform.Bounds(area).Intersection(m_clips.back()).Size() / m_screenSize;
    const float shown = share.x * share.y;
    // Batches set apart for glass over glass are not counted, so that they change nothing else.
    const bool isLarge = shown >= LARGE_SHARE && m_batches.size() - m_apartCount < FEW_BATCHES;
    m_isPlain = isLarge || shown >= HUGE_SHARE;
    DrawRegion(Atlas::White(), area, paint);
    m_isPlain = false;
}

void Batcher::DrawLine(Vec2 from, Vec2 to, float width, Paint paint) {
    const AtlasRegion white = Atlas::White();
    const Vec2 along = Normalized(to - from) * width * 0.5f;
    const Vec2 side{-along.y, along.x};
    const auto corner = [&](Vec2 position) { return Vertex{position, white.BottomLeft, paint}; };
    DrawQuad(white.Page, {corner(from - side), corner(to - side), corner(to + side), corner(from + side)});
}

void Batcher::DrawRegion(const AtlasRegion& region, const Rect& area, Paint paint) {
    if (paint.Premultiplied == Pixel{}) return;
    DrawQuad(region.Page,
             {Vertex{area.Min, region.BottomLeft, paint}, Vertex{{area.Max.x, area.Min.y}, region.At({1, 0}), paint},
              Vertex{area.Max, region.TopRight, paint}, Vertex{{area.Min.x, area.Max.y}, region.At({0, 1}), paint}});
}

void Batcher::DrawSprite(Sprite sprite, const Rect& area, Paint paint) {
    if (!sprite) return DrawRect(area, paint);
    if (paint.Premultiplied != Pixel{} && IsVisible(area)) DrawRegion(RegionFor(sprite, area.Size()), area, paint);
}

void Batcher::DrawSliced(Sprite sprite, const Rect& area, Paint paint, float borderScale) {
    // What opaque glass fills whole hides all drawn before it there.
    const bool isOpaqueGlass = m_kind == BatchKind::Backdrop && paint.Premultiplied.a == 255;
    const SpriteBorder border = sprite.Border();
    const Vec2 low{border.Left, border.Bottom}, high{border.Right, border.Top};
    if (low + high == Vec2{}) {
        if (!sprite && isOpaqueGlass && IsVisible(area)) return DrawOpaqueGlass(area, paint);
        return DrawSprite(sprite, area, paint);
    }
    if (paint.Premultiplied == Pixel{} || area.IsEmpty() || !IsVisible(area)) return;

    // Both axes shrink alike, so that a round corner stays round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2{1e-3f});
    const float scale = std::min({borderScale, room.x, room.y});
    const AtlasRegion region = RegionFor(sprite, sprite.Size() * scale);
    const std::array lines{area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    const std::array cuts{Vec2{0.0f}, low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2{1.0f}};
    const auto drawPart = [&](std::size_t row, std::size_t from, std::size_t to, std::optional<Pixel> color) {
        const Rect part{{lines[from].x, lines[row].y}, {lines[to].x, lines[row + 1].y}};
        if (color == OPAQUE_WHITE) return isOpaqueGlass ? DrawOpaqueGlass(part, paint) : DrawRect(part, paint);
        if (color == Pixel{}) return;
        DrawRegion(region.Part({cuts[from].x, cuts[row].y}, {cuts[to].x, cuts[row + 1].y}), part, paint);
    };
    const PlainParts plain = sprite.Plain();
    if (isOpaqueGlass && plain.Whole == OPAQUE_WHITE) return DrawOpaqueGlass(area, paint);
    for (std::size_t row = 0; row < 3; ++row) {
        if (row == 1 && plain.Waist) {
            drawPart(row, 0, 3, plain.Waist);
            continue;
        }
        for (std::size_t column = 0; column < 3; ++column) {
            drawPart(row, column, column + 1, row == 1 && column == 1 ? plain.Middle : std::nullopt);
        }
    }
}

void Batcher::DrawOpaqueGlass(const Rect& area, Paint paint) {
    const std::optional<Rect> whole = WholePixelsOf(area);
    // Glass shows the blurred world half way to its tint, and so over opaque glass of the same tint it looks as that
    // does. A pane of another tint differs from it by half the difference, but not as light: where the blurred world
    // is a whole step, each lands on half a step, which the two round apart.
    const Glass* under = whole ? GlassUnder(*whole) : nullptr;
    if (!under || under->Tint != paint.Premultiplied) {
        DrawRect(area, paint);
        if (!whole || m_batches.empty()) return;
        const int batch = static_cast<int>(m_batches.size()) - 1;
        AddCover(*whole, 0, batch);
        m_glass.push_back({.Pixels = *whole,
                           .Batch = batch,
                           .EndVertex = static_cast<int>(m_vertices.size()),
                           .CoverCount = m_covers.size(),
                           .Tint = paint.Premultiplied});
        return;
    }

    // The pane is drawn, in a batch of its own, for the pixels along its edges, but it and all since the glass under
    // it are left out where it fills whole pixels: there the glass under it shows as it would.
    Glass look = *under;
    m_isApart = true;
    DrawRect(area, paint);
    m_isApart = true;
    AddCover(*whole, under->Batch + 1, static_cast<int>(m_batches.size()));
    look.Pixels = *whole;
    look.CoverCount = m_covers.size();
    m_glass.push_back(look);
}

std::optional<Rect> Batcher::WholePixelsOf(const Rect& area) const {
    if (!IsUpright(m_transform)) return std::nullopt;
    // Pixels are filled by their centres, which lie half a pixel inside those that the area holds whole.
    const Rect bounds = m_transform.Bounds(area).Intersection(m_clips.back());
    const Rect whole{glm::ceil(bounds.Min), glm::floor(bounds.Max)};
    return whole.IsEmpty() ? std::nullopt : std::optional(whole);
}

const Batcher::Glass* Batcher::GlassUnder(const Rect& pixels) const {
    for (auto glass = m_glass.rbegin(); glass != m_glass.rend(); ++glass) {
        if (!glass->Pixels.Overlaps(pixels)) continue;
        if (glass->Pixels.Intersection(pixels) != pixels) return nullptr;
        // Nothing opaque since, and nothing more in the batch of its look.
        const auto since = std::span(m_covers).subspan(glass->CoverCount);
        if (std::ranges::any_of(since, [&](const Cover& cover) { return cover.Pixels.Overlaps(pixels); })) {
            return nullptr;
        }
        const Batch& batch = m_batches[glass->Batch];
        const auto rest =
            std::span(m_vertices)
                .first(static_cast<std::size_t>(batch.FirstVertex) + static_cast<std::size_t>(batch.VertexCount))
                .subspan(static_cast<std::size_t>(glass->EndVertex));
        Rect reach{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
        for (const Vertex& vertex : rest) {
            reach = {glm::min(reach.Min, vertex.Position), glm::max(reach.Max, vertex.Position)};
        }
        return reach.Overlaps(pixels) ? nullptr : &*glass;
    }
    return nullptr;
}

void Batcher::AddCover(const Rect& pixels, int firstHidden, int endHidden) {
    if (!pixels.IsEmpty() && firstHidden < endHidden) m_covers.push_back({pixels, firstHidden, endHidden});
}

void Batcher::FindShown(std::vector<Shown>& shown) const {
    shown.resize(m_batches.size());
    const Rect screen{{}, m_screenSize};
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        const Batch& batch = m_batches[i];
        Shown& each = shown[i];
        const Rect bounds = (batch.Kind == BatchKind::Shaded ? screen : batch.Bounds).Intersection(screen);
        each.Count = bounds.IsEmpty() ? 0 : 1;
        each.Parts[0] = bounds;
        const int index = static_cast<int>(i);
        for (const Cover& cover : m_covers) {
            if (each.Count == 0) break;
            if (index >= cover.FirstHidden && index < cover.EndHidden) Subtract(each, cover.Pixels);
        }
    }
}

void Batcher::DrawBackdrop(Sprite shape, const Rect& area, const Color& tint, float borderScale) {
    const bool hasSource = std::ranges::find(m_batches, BatchKind::BlurSource, &Batch::Kind) != m_batches.end();
    m_kind = hasSource ? BatchKind::Backdrop : BatchKind::Pictures;
    DrawSliced(shape, area, tint, borderScale);
    m_kind = BatchKind::Pictures;
}

void Batcher::DrawQuad(int page, std::array<Vertex, 4> corners) { DrawPolygon(page, corners); }

void Batcher::DrawTriangle(int page, std::array<Vertex, 3> corners) { DrawPolygon(page, corners); }

void Batcher::DrawShaded(const Material& material) {
    m_batches.push_back({.Kind = BatchKind::Shaded, .Shading = &material});
}

void Batcher::MarkBlurSource(const void* source, unsigned revision) {
    m_batches.push_back({.Kind = BatchKind::BlurSource, .Source = source, .Revision = revision});
}

AtlasRegion Batcher::RegionFor(Sprite sprite, Vec2 size) const {
    if (!sprite) return Atlas::White();
    const Vec2 scale = glm::abs(size) * m_pixelsPerUnit / sprite.Size();
    return sprite.Region(std::max(scale.x, scale.y));
}

void Batcher::DrawPolygon(int page, std::span<Vertex> corners) {
    Rect bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (Vertex& corner : corners) {
        corner.Position = m_transform.Point(corner.Position);
        corner.Page = static_cast<float>(page);
        bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
    }
    const Rect& clip = m_clips.back();
    const Rect shown = bounds.Intersection(clip);
    if (shown.IsEmpty()) return;
    if (shown == bounds || m_clips.size() == 1) return AppendFan(corners);

    Outline outline;
    for (const Vertex& corner : corners) outline.Add(corner);
    for (const int axis : {0, 1}) outline = outline.Cut(axis, clip.Min[axis], 1).Cut(axis, clip.Max[axis], -1);
    AppendFan(std::span(outline.Corners).first(outline.Count));
}

void Batcher::AppendFan(std::span<const Vertex> corners) {
    const bool isAlike = !m_batches.empty() && m_batches.back().Kind == m_kind && m_batches.back().IsPlain == m_isPlain;
    if (isAlike && m_isApart) ++m_apartCount;
    if (!isAlike || std::exchange(m_isApart, false)) {
        m_batches.push_back(
            {.Kind = m_kind,
             .IsPlain = m_isPlain,
             .FirstVertex = static_cast<int>(m_vertices.size()),
             .Bounds = {Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}}});
    }
    Batch& batch = m_batches.back();
    for (const Vertex& corner : corners) {
        batch.Bounds = {glm::min(batch.Bounds.Min, glm::floor(corner.Position)),
                        glm::max(batch.Bounds.Max, glm::ceil(corner.Position))};
    }
    for (std::size_t i = 2; i < corners.size(); ++i) {
        m_vertices.insert(m_vertices.end(), {corners[0], corners[i - 1], corners[i]});
        batch.VertexCount += 3;
    }
}

} // namespace Engine
