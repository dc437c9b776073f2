#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine {

/// The int that is nearest to the value.
constexpr int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A sum that stops at the ends of the range instead of overflowing.
constexpr int SaturatingAdd(int a, int b) { return Saturated(std::int64_t{a} + b); }

} // namespace Engine
