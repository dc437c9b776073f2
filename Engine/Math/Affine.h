#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vec2.h"

namespace Engine {

/// A 2D mapping that scales, turns and moves: where the two axes and the origin end up.
struct Affine {
    Vec2 X{1.0f, 0.0f};
    Vec2 Y{0.0f, 1.0f};
    Vec2 Origin{0.0f};

    static Affine From(Vec2 position, float degrees, Vec2 scale) { return From(position, Right(degrees), scale); }
    /// With the direction of the turned x axis known.
    static Affine From(Vec2 position, Vec2 right, Vec2 scale) {
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }
    /// Where a turn takes the x axis.
    static Vec2 Right(float degrees) { return degrees == 0.0f ? Vec2{1.0f, 0.0f} : Rotated({1.0f, 0.0f}, degrees); }

    Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCenter(Point(rect.Center()), glm::abs(X * size.x) + glm::abs(Y * size.y));
    }

    /// The mapping back. One that flattens the plane has none, and sends everything to zero.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - Y.x * X.y;
        if (!std::isnormal(determinant)) return {Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}};
        Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
    bool operator==(const Affine&) const = default;
};

} // namespace Engine
