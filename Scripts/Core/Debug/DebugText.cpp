/*
 * Writes times, spans and lists as text and reads times and spans back, throwing a FormatError
 * that shows the expected form when the text does not fit.
 */
#include "Scripts/Core/Debug/DebugText.h"

#include <regex>

#include <fmt/format.h>

#include "Scripts/Core/Structs/SerializableDateTime.h"

namespace Velmora::Games::Tidelorn::Core::Debugging {

using namespace std::chrono;

std::string ToText(Engine::DateTime time) { return SerializableDateTime(time).ToString("yyyy-MM-dd HH:mm:ss"); }

std::string ToText(Engine::TimeSpan span) {
    // The parts are taken from the absolute length so that the sign appears once, in front. Minus
    // one day, two hours and half a second gives "-1.02:00:00.5000000".
    const Engine::TimeSpan length = abs(span);
    const auto wholeDays = length / days(1);
    const auto ticks = (length % 1s).count();
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", span < 0s ? "-" : "", wholeDays ? fmt::format("{}.", wholeDays) : "",
                       length / 1h % 24, length / 1min % 60, length / 1s % 60,
                       ticks ? fmt::format(".{:07}", ticks) : "");
}

std::string ToText(const std::vector<std::string>& list) { return fmt::to_string(fmt::join(list, ", ")); }

template <>
Engine::DateTime FromText(const std::string& text) {
    std::string iso = text;
    // "2026-06-01 12:00" becomes "2026-06-01T12:00:00Z". A text without a blank goes to the ISO
    // parser as it is.
    if (const size_t blank = iso.find(' '); blank != std::string::npos) {
        // The seconds may be left out.
        if (std::ranges::count(iso.substr(blank), ':') == 1) iso += ":00";
        iso.replace(blank, 1, "T") += 'Z';
    }
    if (const auto time = Engine::DateTime::FromIsoString(iso)) return *time;
    throw Engine::FormatError("A time is written as yyyy-MM-dd HH:mm:ss.");
}

template <>
Engine::TimeSpan FromText(const std::string& text) {
    // Days alone, or hours and minutes, with days before them and seconds after them if need be.
    const std::regex pattern(
        R"((-?)(?:(\d{1,6})|(?:(\d{1,6})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?))");
    std::smatch parts;
    if (!std::regex_match(text, parts, pattern)) throw Engine::FormatError("A span is written as [-][d.]hh:mm:ss.");

    // The leading zero lets a group that did not take part in the match read as 0, where stoi
    // would throw on an empty text.
    const auto number = [&](int part) { return std::stoi('0' + parts.str(part)); };
    // Padded on the right to seven digits, because ".5" means 5000000 ticks and not 5.
    const Engine::TimeSpan fraction(std::stoi((parts.str(7) + "0000000").substr(0, 7)));
    // Groups 2 and 3 are the days of the two alternative forms, so at least one of them is 0: "90"
    // is ninety days, "1.02:00" is a day and two hours.
    const Engine::TimeSpan length =
        days(number(2) + number(3)) + hours(number(4)) + minutes(number(5)) + seconds(number(6)) + fraction;
    return parts.length(1) ? -length : length;
}

} // namespace Velmora::Games::Tidelorn::Core::Debugging
