/*
 * Draws developers' outlines by turning each shape into straight lines, which are moved from world
 * to screen before they reach the batcher. Nothing is asked for its lines while they are switched
 * off.
 */
#include "Engine/Render/DebugLines.h"

#include "Engine/Render/Batcher.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void DebugLines::Draw(Batcher& batcher, const Affine& worldToScreen) {
    if (!IsShown) return;
    DebugLines lines(batcher, worldToScreen);
    for (const IDrawsDebugLines* source : Scene::FindAll<IDrawsDebugLines>()) source->OnDrawDebugLines(lines);
}

void DebugLines::Line(Vec2 from, Vec2 to) {
    constexpr float PIXELS_WIDE = 1.5f;
    // The end points are already in pixels, so no transform may be left over; this also keeps the
    // width the same at any zoom.
    m_batcher.SetTransform({});
    m_batcher.DrawLine(m_toScreen.Point(from), m_toScreen.Point(to), PIXELS_WIDE, m_color);
}

void DebugLines::Circle(Vec2 center, float radius) {
    constexpr int STEP_DEGREES = 15;
    const auto at = [&](int degrees) { return center + Rotated({radius, 0.0f}, static_cast<float>(degrees)); };
    // Makes 24 chords; the last ends at 360 degrees, which closes the circle.
    for (int degrees = 0; degrees < 360; degrees += STEP_DEGREES) Line(at(degrees), at(degrees + STEP_DEGREES));
}

void DebugLines::Box(const Rect& rect, const Affine& space) {
    const std::array corners{rect.Min, Vec2{rect.Max.x, rect.Min.y}, rect.Max, Vec2{rect.Min.x, rect.Max.y}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Line(space.Point(corners[i]), space.Point(corners[(i + 1) % corners.size()]));
    }
}

} // namespace Engine
