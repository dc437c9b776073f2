#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Core/Enums/GameStateOption.h"

namespace Velmora::Games::Tidelorn::Core {

/// Stored texts by key, in the order in which they are written. The device gives an entry without a text for a key
/// that it does not hold; the cloud gives no entry at all.
using SaveValues = std::vector<std::pair<GameStateOption, std::optional<std::string>>>;

/// Null if the key has no entry.
inline const std::optional<std::string>* FindEntry(const SaveValues& values, GameStateOption key) {
    for (const auto& [candidate, text] : values) {
        if (candidate == key) return &text;
    }
    return nullptr;
}

/// Empty if the key has no entry, or no text.
inline std::string_view TextOf(const SaveValues& values, GameStateOption key) {
    const auto* text = FindEntry(values, key);
    return text && *text ? std::string_view(**text) : std::string_view();
}

} // namespace Velmora::Games::Tidelorn::Core
