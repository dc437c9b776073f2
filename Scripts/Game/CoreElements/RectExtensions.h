#pragma once

#include <array>
#include <span>

#include "Engine/Math/Rect.h"

namespace Velmora::Games::Tidelorn::Game {

struct RectExtensions {
    /// The four strips (above, right, below, left) that tile `rect` around the cut-out, like the sails of a windmill.
    static std::array<Engine::Rect, 4> GetIntersections(const Engine::Rect& rect, const Engine::Rect& cutout);
    /// Throws unless `rects` has four elements.
    static void GetIntersections(const Engine::Rect& rect, const Engine::Rect& cutout, std::span<Engine::Rect> rects);
};

struct RectHelper {
    static Engine::Vec2 Clamp(const Engine::Rect& rect, Engine::Vec2 position) {
        return glm::clamp(position, rect.Min, rect.Max);
    }
    static Engine::Vec2 RandomPoint(const Engine::Rect& rect);
};

} // namespace Velmora::Games::Tidelorn::Game
