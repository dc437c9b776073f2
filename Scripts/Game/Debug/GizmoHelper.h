#pragma once

#include <array>
#include <utility>

#include "Engine/Physics/Trigger.h"
#include "Engine/Render/DebugLines.h"

namespace Velmora::Games::Tidelorn::Game {

/// Shapes for the developer's outlines, in the lines' present colour.
struct GizmoHelper {
    /// Left, right, top and bottom, from a position.
    using Offset = std::array<float, 4>;
    using Corners = std::pair<Engine::Vec2, Engine::Vec2>;

    static void DrawSquare(Engine::DebugLines& lines, const Engine::Rect& rect) { lines.Box(rect); }
    static void DrawSquare(Engine::DebugLines& lines, const Corners& square) {
        lines.Box({square.first, square.second});
    }
    static void DrawSquare(Engine::DebugLines& lines, Engine::Vec2 topLeft, Engine::Vec2 bottomRight) {
        lines.Box({topLeft, bottomRight});
    }
    static void DrawSquare(Engine::DebugLines& lines, Engine::Vec2 position, const Offset& offset);

    static void DrawHatchedSquare(Engine::DebugLines& lines, const Engine::Rect& rect, int step, bool inversed);
    /// Left and top from the first point, right and bottom from the second.
    static void DrawHatchedSquare(Engine::DebugLines& lines, Engine::Vec2 topLeft, Engine::Vec2 bottomRight, int step,
                                  bool inversed) {
        DrawHatchedSquareFromVector(lines, {bottomRight.x, topLeft.y}, {topLeft.x, bottomRight.y}, step, inversed);
    }
    static void DrawHatchedSquare(Engine::DebugLines& lines, const Corners& square, int step, bool inversed) {
        DrawHatchedSquare(lines, square.first, square.second, step, inversed);
    }
    static void DrawHatchedSquare(Engine::DebugLines& lines, Engine::Vec2 position, const Offset& offset, int step,
                                  bool inversed);
    /// The hatching keeps to the world's grid, so that the lines of neighbouring rectangles meet.
    static void DrawHatchedSquareFromVector(Engine::DebugLines& lines, Engine::Vec2 topRight, Engine::Vec2 bottomLeft,
                                            int step, bool inversed);
    /// The part within the rectangle of the line through the point at that many degrees.
    static void DrawLineSegment(Engine::DebugLines& lines, const Engine::Rect& rect, Engine::Vec2 point, float angle);

    static void DrawTrigger(Engine::DebugLines& lines, const Engine::Trigger& trigger);
};

} // namespace Velmora::Games::Tidelorn::Game
