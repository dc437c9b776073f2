/*
 * Cuts a rectangle into strips around a hole and picks random points in one.
 */
#include "Scripts/Game/CoreElements/RectExtensions.h"

#include "Engine/Core/Exception.h"
#include "Engine/Time/Random.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

// Clamping keeps a cut-out that sticks out from pushing strips beyond the rectangle. For
// (0,0)-(10,10) around (2,3)-(5,7) the strips are (0,7)-(5,10), (5,3)-(10,10), (2,0)-(10,3) and
// (0,0)-(2,7).
std::array<Rect, 4> RectExtensions::GetIntersections(const Rect& rect, const Rect& cutout) {
    const Vec2 low = RectHelper::Clamp(rect, cutout.Min);
    const Vec2 high = RectHelper::Clamp(rect, cutout.Max);
    return {Rect{{rect.Min.x, high.y}, {high.x, rect.Max.y}}, Rect{{high.x, low.y}, rect.Max},
            Rect{{low.x, rect.Min.y}, {rect.Max.x, low.y}}, Rect{rect.Min, {low.x, high.y}}};
}

void RectExtensions::GetIntersections(const Rect& rect, const Rect& cutout, std::span<Rect> rects) {
    if (rects.size() != 4) throw ArgumentError("rects must be Rect[4]");
    std::ranges::copy(GetIntersections(rect, cutout), rects.begin());
}

Vec2 RectHelper::RandomPoint(const Rect& rect) {
    return {Random::Range(rect.Min.x, rect.Max.x), Random::Range(rect.Min.y, rect.Max.y)};
}

} // namespace Velmora::Games::Tidelorn::Game
