/*
 * Converts between the game's languages and their two-letter codes. Both directions fall back to
 * English, so `none` becomes "en" and comes back as `en`.
 */
#pragma once

#include <string_view>

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The languages the game speaks.
enum class Languages { none = -1, en, fr, de, ja, ko };
ENGINE_ENUM(Languages, none, en, fr, de, ja, ko);

constexpr std::string_view ToCode(Languages language) {
    switch (language) {
        case Languages::fr: return "fr";
        case Languages::de: return "de";
        case Languages::ja: return "ja";
        case Languages::ko: return "ko";
        default: return "en";
    }
}

/// English for every code that is not known.
constexpr Languages ToLanguage(std::string_view code) {
    if (code == "fr") return Languages::fr;
    if (code == "de") return Languages::de;
    // "jp" is accepted as well, but `ToCode` writes only "ja". The comparison is exact, so "JA" or
    // "ja-JP" gives English.
    if (code == "ja" || code == "jp") return Languages::ja;
    if (code == "ko" || code == "kr") return Languages::ko;
    return Languages::en;
}

} // namespace Velmora::Games::Tidelorn::Core
