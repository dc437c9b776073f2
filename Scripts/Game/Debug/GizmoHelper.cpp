/*
 * Builds outlines, hatching and trigger shapes out of the boxes, lines and circles of DebugLines.
 * The hatched overloads all end in DrawHatchedSquareFromVector, which steps along a diagonal and
 * has DrawLineSegment clip each line to the rectangle.
 */
#include "Scripts/Game/Debug/GizmoHelper.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

// Top and bottom may come in either order, but left must not exceed right.
Rect Around(Vec2 position, const GizmoHelper::Offset& offset) {
    const auto [left, right, top, bottom] = offset;
    return {position + Vec2{left, std::min(top, bottom)}, position + Vec2{right, std::max(top, bottom)}};
}

} // namespace

void GizmoHelper::DrawSquare(DebugLines& lines, Vec2 position, const Offset& offset) {
    lines.Box(Around(position, offset));
}

void GizmoHelper::DrawHatchedSquare(DebugLines& lines, const Rect& rect, int step, bool inversed) {
    DrawHatchedSquareFromVector(lines, rect.Max, rect.Min, step, inversed);
}

void GizmoHelper::DrawHatchedSquare(DebugLines& lines, Vec2 position, const Offset& offset, int step, bool inversed) {
    DrawHatchedSquare(lines, Around(position, offset), step, inversed);
}

void GizmoHelper::DrawHatchedSquareFromVector(DebugLines& lines, Vec2 topRight, Vec2 bottomLeft, int step,
                                              bool inversed) {
    // A step of zero or less would keep the loop below from ever reaching its end.
    if (step <= 0) return;
    const auto spacing = static_cast<float>(step);
    // Rounds towards zero to a multiple of twice the spacing: with a step of 10, 37 becomes 20.
    // Starting from such multiples puts the lines in the same places whatever the rectangle.
    const auto onGrid = [&](float value) { return value - std::fmod(value, 2 * spacing); };
    const Vec2 start{inversed ? onGrid(bottomLeft.x) - spacing : onGrid(topRight.x) + spacing,
                     onGrid(topRight.y) + spacing};
    const Vec2 direction{inversed ? 1 : -1, -1};
    for (float gone = 0; gone <= glm::distance(bottomLeft, topRight); gone += spacing) {
        DrawLineSegment(lines, {bottomLeft, topRight}, start + direction * gone, inversed ? 45 : -45);
    }
}

// Measures how far along the line each pair of edges is crossed. The line is inside from the later
// entry to the earlier exit, and misses the rectangle if the exit comes first. From (5, 5) at 45
// degrees in a 10 by 10 box at the origin, that is about -7.07 to 7.07.
void GizmoHelper::DrawLineSegment(DebugLines& lines, const Rect& rect, Vec2 point, float angle) {
    const Vec2 direction = Rotated({1, 0}, angle);
    const Vec2 toMin = (rect.Min - point) / direction, toMax = (rect.Max - point) / direction;
    const Vec2 entries = glm::min(toMin, toMax), exits = glm::max(toMin, toMax);
    const float entry = std::max(entries.x, entries.y), exit = std::min(exits.x, exits.y);
    if (entry <= exit) lines.Line(point + direction * entry, point + direction * exit);
}

void GizmoHelper::DrawTrigger(DebugLines& lines, const Trigger& trigger) {
    const auto [from, to, radius] = trigger.WorldShape();
    // At right angles to the trigger's axis and one radius long, so the two lines touch both end
    // circles.
    const Vec2 side = Rotated(Normalized(to - from), 90) * radius;
    for (const Vec2 end : {from, to}) lines.Circle(end, radius);
    for (const Vec2 offset : {side, -side}) lines.Line(from + offset, to + offset);
}

} // namespace Velmora::Games::Tidelorn::Game
