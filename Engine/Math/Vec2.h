#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

/// A point or a direction. In the world and in the interface x runs to the right and y up.
using Vec2 = glm::vec2;

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;
constexpr float RADIANS_TO_DEGREES = 180.0f / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value a share `t` of the way from `from` to `to`, never beyond either.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` lies between `from` and `to`, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// The vector at length 1, or zero when it is too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{0.0f};
}

inline Vec2 ClampLength(Vec2 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest && length > 0.0f ? vector * (longest / length) : vector;
}

/// The vector turned counter-clockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(degrees * DEGREES_TO_RADIANS);
    const float cosine = std::cos(degrees * DEGREES_TO_RADIANS);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace Engine
