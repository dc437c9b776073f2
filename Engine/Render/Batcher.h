#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Math/Affine.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vec2.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class Material;

/// A tint, and how it meets what is already drawn. A plain colour covers it; `Light` adds to it.
struct Paint {
    Paint() = default;
    Paint(const Color& color, float glow = 0);
    static Paint Light(const Color& color) { return {color, 1}; }

    Pixel Premultiplied;
};

struct Vertex {
    Vec2 Position{};
    Vec2 Uv{};
    Paint Tint;
    /// Of the atlas. The batcher fills it in.
    float Page = 0;
};

enum class BatchKind { Pictures, Backdrop, Shaded, BlurSource };

/// Gathers a frame's triangles, back to front, into as few draw calls as possible. Sprites, glyphs, tints, light and
/// clipping all share one call; only a shader of its own, a backdrop or a large plain area starts another. It needs no
/// graphics device.
class Batcher {
public:
    /// A run of triangles that one draw call covers.
    struct Batch {
        BatchKind Kind = BatchKind::Pictures;
        /// Its triangles are white in the atlas, which spares reading it.
        bool IsPlain = false;
        const Material* Shading = nullptr;
        /// Of a blur source: what it shows, such as its camera.
        const void* Source = nullptr;
        /// Of a blur source: changes when what it shows has changed while nobody saw it.
        unsigned Revision = 0;
        int FirstVertex = 0;
        int VertexCount = 0;
        /// The pixels that its triangles reach, in whole pixels.
        Rect Bounds;
    };

    /// Pixels that opaque paint fills, which the batches in `[FirstHidden, EndHidden)` cannot show through.
    struct Cover {
        /// In whole pixels, each of which is filled to its edges.
        Rect Pixels;
        int FirstHidden = 0;
        int EndHidden = 0;
    };

    /// Where a batch shows: the parts of its bounds that no cover drawn after it hides. None if it is hidden.
    struct Shown {
        static constexpr std::size_t MOST_PARTS = 6;
        std::array<Rect, MOST_PARTS> Parts;
        std::size_t Count = 0;

        std::span<const Rect> All() const { return std::span(Parts).first(Count); }
    };

    /// Forgets the last frame. Positions end up in pixels from the bottom left of a screen of this size.
    void Begin(Vec2 screenSize);

    /// From the space in which the following shapes are given to pixels.
    void SetTransform(const Affine& toPixels);
    /// Confines drawing to this rectangle of pixels, within the clip already in force, until `PopClip`.
    void PushClip(const Rect& pixels);
    void PopClip();
    /// False if nothing of the rectangle (in the transform's space) could show.
    bool IsVisible(const Rect& area) const;

    void DrawRect(const Rect& area, Paint paint);
    void DrawLine(Vec2 from, Vec2 to, float width, Paint paint);
    void DrawRegion(const AtlasRegion& region, const Rect& area, Paint paint);
    /// Stretches the whole sprite over the area. No sprite is plain white.
    void DrawSprite(Sprite sprite, const Rect& area, Paint paint);
    /// Stretches all but the sprite's border, which is drawn at `borderScale` and shrinks where the area is too small.
    void DrawSliced(Sprite sprite, const Rect& area, Paint paint, float borderScale = 1);
    /// Fills the (sliced) shape of the sprite with the blurred world, taken half way to the tint. The tint's alpha
    /// is the opacity.
    void DrawBackdrop(Sprite shape, const Rect& area, const Color& tint, float borderScale = 1);
    /// Corners in order around the quad.
    void DrawQuad(int page, std::array<Vertex, 4> corners);
    void DrawTriangle(int page, std::array<Vertex, 3> corners);
    /// Fills the screen with the material's shader. A frame can have one such material.
    void DrawShaded(const Material& material);
    /// What has been drawn up to here is what backdrops show: the picture of this source.
    void MarkBlurSource(const void* source = nullptr, unsigned revision = 0);

    /// The sprite at the resolution that suits drawing it at this size under the present transform.
    AtlasRegion RegionFor(Sprite sprite, Vec2 size) const;

    Vec2 ScreenSize() const { return m_screenSize; }
    std::span<const Vertex> Vertices() const { return m_vertices; }
    /// For repainting what was just drawn.
    std::span<Vertex> VerticesSince(std::size_t first) { return std::span(m_vertices).subspan(first); }
    std::span<const Batch> Batches() const { return m_batches; }
    std::span<const Cover> Covers() const { return m_covers; }
    /// For each batch, where it shows. Covers that would cut a batch into more parts than a `Shown` holds are left
    /// out for it, so that it may be drawn where it is hidden, but never hidden where it shows.
    void FindShown(std::vector<Shown>& shown) const;

private:
    /// Opaque glass: a later pane of the same tint over it need not be drawn where it fills whole pixels.
    struct Glass {
        Rect Pixels;
        /// The batch whose triangles make its look, and the end of them there.
        int Batch = 0;
        int EndVertex = 0;
        /// The covers that were there when it was drawn.
        std::size_t CoverCount = 0;
        Pixel Tint;
    };

    void DrawOpaqueGlass(const Rect& area, Paint paint);
    void AddCover(const Rect& pixels, int firstHidden, int endHidden);
    /// The pixels that the area fills whole under the present transform and clip, if it is upright.
    std::optional<Rect> WholePixelsOf(const Rect& area) const;
    const Glass* GlassUnder(const Rect& pixels) const;
    void DrawPolygon(int page, std::span<Vertex> corners);
    void AppendFan(std::span<const Vertex> corners);

    Vec2 m_screenSize{};
    Affine m_transform;
    Vec2 m_pixelsPerUnit{1, 1};
    BatchKind m_kind = BatchKind::Pictures;
    bool m_isPlain = false;
    /// Whether the next triangles start a batch of their own.
    bool m_isApart = false;
    std::size_t m_apartCount = 0;
    std::vector<Rect> m_clips;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Cover> m_covers;
    std::vector<Glass> m_glass;
};

} // namespace Engine
