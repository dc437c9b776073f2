#pragma once

#include <array>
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
        int FirstVertex = 0;
        int VertexCount = 0;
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
    /// What has been drawn up to here is what backdrops show.
    void MarkBlurSource();

    /// The sprite at the resolution that suits drawing it at this size under the present transform.
    AtlasRegion RegionFor(Sprite sprite, Vec2 size) const;

    Vec2 ScreenSize() const { return m_screenSize; }
    /// The pixels outside which backdrops hide the world.
    const Rect& Uncovered() const { return m_uncovered; }
    std::span<const Vertex> Vertices() const { return m_vertices; }
    /// For repainting what was just drawn.
    std::span<Vertex> VerticesSince(std::size_t first) { return std::span(m_vertices).subspan(first); }
    std::span<const Batch> Batches() const { return m_batches; }

private:
    void Cover(const Rect& area);
    void DrawPolygon(int page, std::span<Vertex> corners);
    void AppendFan(std::span<const Vertex> corners);

    Vec2 m_screenSize{};
    Affine m_transform;
    Vec2 m_pixelsPerUnit{1, 1};
    BatchKind m_kind = BatchKind::Pictures;
    bool m_isPlain = false;
    Rect m_uncovered;
    std::vector<Rect> m_clips;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

} // namespace Engine
