/*
 * Writes time spans as short texts that get coarser as the span grows, with at most two units. A
 * point in time is first turned into its distance from now.
 */
#include "Scripts/Core/Extensions/DateTimeExtensions.h"

#include <fmt/format.h>

#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

std::string TwoUnits(std::int64_t large, std::string_view largeUnit, std::int64_t small, std::string_view smallUnit) {
    // A small part of zero is left out: 120 minutes give "2h", 125 give "2h 5min".
    return small == 0 ? fmt::format("{}{}", large, largeUnit)
                      : fmt::format("{}{} {}{}", large, largeUnit, small, smallUnit);
}

} // namespace

std::string ToUIString(Engine::TimeSpan span) {
    // Negative spans count as zero, so a time that has passed reads "0s".
    const std::int64_t seconds = std::max<std::int64_t>(span / std::chrono::seconds(1), 0);
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    const std::int64_t days = hours / 24;
    if (minutes < 1) return fmt::format("{}s", seconds);
    if (hours < 1) return fmt::format("{}min", minutes);
    if (days < 1) return TwoUnits(hours, "h", minutes % 60, "min");
    if (days < 7) return TwoUnits(days, "d", hours % 24, "h");
    if (days < 30) return fmt::format("{}d", days);
    // Division drops the rest, so 29 days read "29d" but 30 days read "4w".
    if (days < 365) return fmt::format("{}w", days / 7);
    return fmt::format("{}y", days / 365);
}

std::string GetDifferenceAsString(Engine::DateTime time) { return ToUIString(time - TLTime::Now()); }

} // namespace Velmora::Games::Tidelorn::Core
