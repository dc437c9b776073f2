#pragma once

#include <string_view>

#include "Engine/Data/EnumTable.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Games::Tidelorn::Core {

/// The lengths of time skips. Each value is its number of minutes.
enum class TimeSkipLength { None = 0, M15 = 15, H3 = 180, H8 = 480, H24 = 1440, H136 = 8160 };
ENGINE_ENUM(TimeSkipLength, None, M15, H3, H8, H24, H136);

constexpr std::string_view ToUIString(TimeSkipLength length) {
    switch (length) {
        case TimeSkipLength::None: return "None";
        case TimeSkipLength::M15: return "15m";
        case TimeSkipLength::H3: return "3h";
        case TimeSkipLength::H8: return "8h";
        case TimeSkipLength::H24: return "24h";
        case TimeSkipLength::H136: return "136h";
    }
    return "";
}

/// Zero for `None` and for a value that is no member.
constexpr Engine::TimeSpan ToTimeSpan(TimeSkipLength length) {
    const bool isMember = !ToUIString(length).empty();
    return std::chrono::minutes(isMember ? static_cast<int>(length) : 0);
}

} // namespace Velmora::Games::Tidelorn::Core
