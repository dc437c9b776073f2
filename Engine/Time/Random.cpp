/*
 * Steps a 64-bit state by a constant and scrambles it into bits, from which the floats, ranges and
 * points are made.
 */
#include "Engine/Time/Random.h"

#include <random>

namespace Engine {

std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, since the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    const float radius = std::sqrt(Value());
    return Direction() * radius;
}

RandomStream& Random::Stream() {
    static RandomStream s_stream(std::random_device{}());
    return s_stream;
}

} // namespace Engine
