#pragma once

#include <initializer_list>

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// How many food levels one tap buys.
enum class BuyMode { X1, X10, X100, MAX };
ENGINE_ENUM(BuyMode, X1, X10, X100, MAX);

/// The number of levels, or -1 for as many as the player can afford.
constexpr int ToInt(BuyMode mode) {
    switch (mode) {
        case BuyMode::X10: return 10;
        case BuyMode::X100: return 100;
        case BuyMode::MAX: return -1;
        default: return 1;
    }
}

constexpr BuyMode ToBuyMode(int levels) {
    for (const BuyMode mode : {BuyMode::X10, BuyMode::X100, BuyMode::MAX}) {
        if (ToInt(mode) == levels) return mode;
    }
    return BuyMode::X1;
}

} // namespace Velmora::Games::Tidelorn::Core
