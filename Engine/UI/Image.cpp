/*
 * Draws a sprite in the object's rectangle, with optional fixed proportions, partial fill and
 * gradient. Area picks the rectangle, Draw clips it to the filled share, and DrawWhole passes it
 * to the batcher and recolours the vertices this added.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/Batcher.h"

namespace Engine {

ENGINE_BEHAVIOUR(Image);

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>();
    fields.Add("m_Sprite", &Image::m_Sprite);
    fields.Add("m_KeepsAspect", &Image::m_KeepsAspect);
    fields.Add("m_IsLight", &Image::m_IsLight);
    fields.Add("m_BorderScale", &Image::m_BorderScale);
    fields.Add("m_Fill", &Image::m_Fill);
    fields.Add("m_FillAxis", &Image::m_FillAxis);
    fields.Add("m_Gradient", &Image::m_Gradient);
    fields.Add("m_GradientAxis", &Image::m_GradientAxis);
}

Vec2 Image::PreferredSize(float maxWidth) {
    if (!m_Sprite) return Graphic::PreferredSize(maxWidth);
    // Shrinks in proportion but does not enlarge: a sprite of 200 by 100 with a limit of 50
    // becomes 50 by 25.
    return m_Sprite.Size() * std::min(1.0f, maxWidth / m_Sprite.Size().x);
}

Rect Image::Area() const {
    const Rect rect = GetTransform().LocalRect();
    if (!m_KeepsAspect || !m_Sprite) return rect;
    const Vec2 room = rect.Size() / m_Sprite.Size();
    // The smaller ratio keeps both sides inside: a sprite of 100 by 50 in 300 by 100 is doubled,
    // not tripled.
    return Rect::FromCenter(rect.Center(), m_Sprite.Size() * std::min(room.x, room.y));
}

void Image::Draw(Batcher& batcher, Color tint) {
    const Rect area = Area();
    if (m_Fill >= 1.0f) return DrawWhole(batcher, area, tint);

    const int axis = IndexOf(m_FillAxis);
    Rect filled = area;
    filled.Max[axis] = Lerp(area.Min[axis], area.Max[axis], m_Fill);
    // Clipping hides the rest without squeezing the sprite or its gradient, which still span the
    // whole area.
    batcher.PushClip(GetTransform().LocalToWorld().Bounds(filled));
    DrawWhole(batcher, area, tint);
    batcher.PopClip();
}

void Image::DrawWhole(Batcher& batcher, const Rect& area, Color tint) const {
    const float glow = m_IsLight ? 1.0f : 0.0f;
    const size_t firstVertex = batcher.Vertices().size();
    batcher.DrawSliced(m_Sprite, area, {tint, glow}, m_BorderScale);
    if (!m_Gradient) return;

    const Affine toLocal = GetTransform().LocalToWorld().Inverse();
    for (Vertex& vertex : batcher.VerticesSince(firstVertex)) {
        const Vec2 at = toLocal.Point(vertex.Position);
        // Vertical runs from the top down, so the first colour is at the top.
        const float along = m_GradientAxis == Axis::Vertical ? InverseLerp(area.Max.y, area.Min.y, at.y)
                                                             : InverseLerp(area.Min.x, area.Max.x, at.x);
        vertex.Tint = {tint * Lerp(m_Gradient->front(), m_Gradient->back(), along), glow};
    }
}

} // namespace Engine
