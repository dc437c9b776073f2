#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace Engine {

/// A length of time in ticks of 100 ns. Standard durations such as `15min` convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr double TotalMinutes(TimeSpan span) { return TotalSeconds(span) / 60.0; }
constexpr double TotalHours(TimeSpan span) { return TotalSeconds(span) / 3600.0; }
constexpr double TotalDays(TimeSpan span) { return TotalSeconds(span) / 86400.0; }

/// Anything longer than the calendar is cut to about its length, and not-a-number is no time at all.
inline TimeSpan FromSeconds(double seconds) {
    constexpr double LONGEST = 3.2e11;
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -LONGEST, LONGEST) * 1e7));
}

} // namespace Engine
