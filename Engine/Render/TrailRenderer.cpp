/*
 * Records where the object has been, once per late frame, and draws the recorded points as a strip
 * of quads. Points carry game time, from which Draw works out their fade and width. OnLateFrame
 * alone adds points and drops the expired ones; enabling starts afresh.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Clock.h"

namespace Engine {

ENGINE_BEHAVIOUR(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Include<WorldRenderer>();
    fields.Add("m_Sprite", &TrailRenderer::m_Sprite);
    fields.Add("m_StartColor", &TrailRenderer::m_StartColor);
    fields.Add("m_EndColor", &TrailRenderer::m_EndColor);
    fields.Add("m_Seconds", &TrailRenderer::m_Seconds);
    fields.Add("m_Width", &TrailRenderer::m_Width);
    fields.Add("m_Spacing", &TrailRenderer::m_Spacing);
}

void TrailRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

void TrailRenderer::OnEnable() {
    WorldRenderer::OnEnable();
    // Otherwise the ribbon would stretch from where the object was when disabled to where it is
    // now.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const Point now{GetTransform().Position(), Clock::GameTime()};
    std::erase_if(m_points, [&](const Point& point) { return now.Time - point.Time > m_Seconds; });
    const std::size_t count = m_points.size();
    // At rest no point is added, so the old ones run out and the ribbon shrinks away.
    if (count > 0 && m_points.back().Position == now.Position) return;
    // With spacing 0.06 and points at 0 and 0.04, a move to 0.08 replaces the 0.04. The next move
    // keeps 0.08, which is far enough from 0.
    if (count > 1 && glm::distance(m_points[count - 2].Position, m_points.back().Position) < m_Spacing) {
        m_points.pop_back();
    }
    m_points.push_back(now);
}

void TrailRenderer::Draw(Batcher& batcher, const Camera& camera) const {
    if (m_points.size() < 2) return;
    // The points are world positions, so the object's own transform must not apply to them.
    batcher.SetTransform(camera.WorldToScreen());
    const AtlasRegion region = batcher.RegionFor(m_Sprite, Vec2{m_Width});
    const Color tint = FinalTint();
    const std::size_t last = m_points.size() - 1;

    Vertex lastLeft, lastRight;
    for (std::size_t i = 0; i <= last; ++i) {
        const Point& point = m_points[i];
        const float age = Clamp01(static_cast<float>(Clock::GameTime() - point.Time) / m_Seconds);
        Color color = Lerp(m_StartColor, m_EndColor, age) * tint;
        color.a *= i == 0 || i == last ? 0.0f : 1.0f - age;

        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec2 heading = Normalized(m_points[std::min(i + 1, last)].Position - m_points[i - (i > 0)].Position);
        // At half its age a point keeps 75% of the width but only 50% of the opacity.
        const Vec2 side = Vec2{-heading.y, heading.x} * m_Width * 0.5f * (1.0f - age * age);
        const Vertex left{point.Position + side, region.At({0.5f, 1.0f}), PaintOf(color)};
        const Vertex right{point.Position - side, region.At({0.5f, 0.0f}), PaintOf(color)};
        if (i > 0) batcher.DrawQuad(region.Page, {lastRight, right, left, lastLeft});
        lastLeft = left;
        lastRight = right;
    }
}

} // namespace Engine
