#pragma once

#include <cstdint>

#include "Engine/Math/Vec2.h"

namespace Engine {

/// A repeatable run of random numbers. Decoration keeps one of its own, so that it does not change the game's luck.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to but not including 1.
    float Value();
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 Direction() { return Rotated({1.0f, 0.0f}, Range(0.0f, 360.0f)); }
    Vec2 InsideUnitCircle();

private:
    std::uint64_t m_state;
};

/// The game's luck, on the main thread: different in every run unless it is seeded. Never for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
};

} // namespace Engine
