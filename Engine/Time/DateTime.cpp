/*
 * Converts between tick counts and calendar dates by way of the chrono calendar. Ticks start at
 * midnight on 1 January of year 1 while sys_days starts in 1970, so conversions shift by the
 * distance between the two. Numbers and text both enter through one checking helper, which yields
 * nothing for a date that does not exist. The date parts are read back by flooring to whole days,
 * the clock parts by dividing the time of day.
 */
#include "Engine/Time/DateTime.h"

#include <ctime>

#include <fmt/format.h>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

using namespace std::chrono;

constexpr sys_days FIRST_DAY = year(1) / January / 1;
constexpr DateTime UNIX_EPOCH = DateTime() + (sys_days() - FIRST_DAY);

year_month_day CalendarDay(DateTime time) { return FIRST_DAY + floor<days>(time - DateTime()); }

std::optional<DateTime> TryCivil(int y, int m, int d, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are tested before chrono sees the numbers, since its month and day types hold
    // only small values reliably.
    if (!within(y, 1, 9999) || !within(m, 1, 12) || !within(d, 1, 31)) return std::nullopt;
    const year_month_day date = year(y) / m / d;
    // ok() catches what the plain ranges let through, such as 31 April or 29 February 2025.
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    return DateTime() + (sys_days(date) - FIRST_DAY) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = TryCivil(year, month, day, hour, minute, second)) return *time;
    throw OutOfRangeError(fmt::format("There is no {}-{}-{} {}:{}:{}.", year, month, day, hour, minute, second));
}

DateTime DateTime::FromUnixSeconds(std::int64_t count) {
    // Seconds are bounded before they become ticks, because multiplying by ten million could
    // overflow 64 bits. The addition then clamps to the calendar.
    constexpr std::int64_t LONGEST = MAX_TICKS / TimeSpan::period::den;
    return UNIX_EPOCH + seconds(std::clamp(count, -LONGEST, LONGEST));
}

std::optional<DateTime> DateTime::FromIsoString(std::string_view text) {
    constexpr std::string_view PATTERN = "0000-00-00T00:00:00Z";
    // Either the whole pattern of 20 characters or the 10 before the T.
    if (text.size() != PATTERN.size() && text.size() != PATTERN.find('T')) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        // A 0 in the pattern takes any digit, and other characters must match exactly, so no sign
        // or space reaches the number parser.
        if (PATTERN[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != PATTERN[i]) return std::nullopt;
    }
    const auto at = [&](size_t start, size_t length) {
        // For a date alone the starts 11, 14 and 17 lie past the end and give 0, which means
        // midnight.
        return start < text.size() ? ParseNumber<int>(text.substr(start, length)).value_or(0) : 0;
    };
    return TryCivil(at(0, 4), at(5, 2), at(8, 2), at(11, 2), at(14, 2), at(17, 2));
}

// Floors rather than truncates: half a second before 1970 is -1, not 0.
std::int64_t DateTime::UnixSeconds() const { return floor<seconds>(*this - UNIX_EPOCH).count(); }

int DateTime::Year() const { return int(CalendarDay(*this).year()); }
int DateTime::Month() const { return int(unsigned(CalendarDay(*this).month())); }
int DateTime::Day() const { return int(unsigned(CalendarDay(*this).day())); }
int DateTime::Hour() const { return int(TimeOfDay() / 1h); }
int DateTime::Minute() const { return int(TimeOfDay() / 1min % 60); }
int DateTime::Second() const { return int(TimeOfDay() / 1s % 60); }

DateTime DateTime::AddYears(int count) const {
    // The sum is made in 64 bits, so that a huge count is clamped instead of overflowing int.
    const int target = int(std::clamp<std::int64_t>(std::int64_t{Year()} + count, 1, 9999));
    const bool losesLeapDay = Month() == 2 && Day() == 29 && !year(target).is_leap();
    // FromCivil would throw for 29 February in a common year, so 2024-02-29 plus one year asks for
    // 2025-02-28. Adding the time of day as a span keeps fractions of a second.
    return FromCivil(target, Month(), losesLeapDay ? 28 : Day()) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t moment = UnixSeconds();
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included. If the conversion
    // fails, the time stays in UTC.
    return localtime_r(&moment, &local) ? *this + seconds(local.tm_gmtoff) : *this;
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace Engine
