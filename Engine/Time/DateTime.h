#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/TimeSpan.h"

namespace Engine {

/// A moment of the years 1 to 9999, as ticks of 100 ns since their start. Whatever would lie outside them is clamped.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)) {}

    static constexpr DateTime Max() { return DateTime(MAX_TICKS); }
    /// Throws for a day or a time that does not exist.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Reads "2026-06-01T12:00:00Z" or "2026-06-01".
    static std::optional<DateTime> FromIsoString(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks) % std::chrono::days(1); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same day and time in another year; 29 February becomes the 28th where it must.
    DateTime AddYears(int years) const;
    /// What a clock in the device's time zone shows at this UTC moment.
    DateTime ToLocalTime() const;
    /// "2026-06-01T12:00:00Z".
    std::string ToIsoString() const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + Bounded(span)); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - Bounded(span)); }
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_ticks - earlier.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t Bounded(TimeSpan span) { return std::clamp(span.count(), -MAX_TICKS, MAX_TICKS); }

    std::int64_t m_ticks = 0;
};

} // namespace Engine
