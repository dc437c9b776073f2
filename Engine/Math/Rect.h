/*
 * Describes rectangles by their corners, without ever sorting them, so that a Min beyond Max
 * stands for an empty one.
 */
#pragma once

#include "Engine/Math/Vec2.h"

namespace Engine {

/// An upright rectangle between two corners.
struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    bool Contains(Vec2 point) const {
        // The lower edges belong to the rectangle and the upper ones do not, so a point on the
        // border between two neighbours lies in just one.
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // Rectangles that lie apart give crossed corners: 0 to 1 and 2 to 3 yield a Min of 2 and a Max
    // of 1, which IsEmpty reports.
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
