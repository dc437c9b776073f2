#pragma once

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// A set of saved sections. The members' names are the keys under which the sections are stored.
enum class GameStateOption {
    None = 0,
    Settings = 1,
    Resources = 2,
    Creatures = 4,
    Boosts = 8,
    Achievements = 16,
    Upgrade = 32,
    LoginBonus = 64,
    Bundle = 128,
    VIP = 256,
    Activity = 512,
    Stats = 1024,
    Unlocks = 2048,
    LastUpdated = 4096,
    Event = 8192,
    All = 16383,
};
ENGINE_ENUM(GameStateOption, None, Settings, Resources, Creatures, Boosts, Achievements, Upgrade, LoginBonus, Bundle,
            VIP, Activity, Stats, Unlocks, LastUpdated, Event, All);

constexpr GameStateOption operator|(GameStateOption a, GameStateOption b) {
    return static_cast<GameStateOption>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr GameStateOption& operator|=(GameStateOption& a, GameStateOption b) { return a = a | b; }

constexpr bool HasFlag(GameStateOption set, GameStateOption flag) { return (set | flag) == set; }

namespace GameStateOptionHelper {

/// Every single key, in ascending order.
inline constexpr auto Values = [] {
    std::array<GameStateOption, std::bit_width(static_cast<unsigned>(GameStateOption::All))> values{};
    for (std::size_t bit = 0; bit < values.size(); ++bit) values[bit] = static_cast<GameStateOption>(1 << bit);
    return values;
}();

/// The names of `Values`, in the same order.
inline std::vector<std::string> StringValues() {
    std::vector<std::string> names;
    for (const GameStateOption key : Values) names.push_back(Engine::NameOf(key));
    return names;
}
inline std::vector<std::string> Keys() { return StringValues(); }

/// The key that a section or list item is saved under; `None` for any other type.
template <class T>
constexpr GameStateOption ToGameStateOption() {
    if constexpr (requires { T::OPTION; }) {
        return T::OPTION;
    } else {
        return GameStateOption::None;
    }
}

} // namespace GameStateOptionHelper

} // namespace Velmora::Games::Tidelorn::Core
