#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// How a list is sorted: one order flag and one method flag.
enum class SortMode {
    None = 0,
    Ascending = 1,
    Descending = 2,
    Numeric = 4,
    Alphabetical = 8,
    NumericAscending = 5,
    NumericDescending = 6,
    AlphabeticalAscending = 9,
    AlphabeticalDescending = 10,
};
ENGINE_ENUM(SortMode, None, Ascending, Descending, Numeric, Alphabetical, NumericAscending, NumericDescending,
            AlphabeticalAscending, AlphabeticalDescending);

constexpr bool HasFlag(SortMode mode, SortMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Swaps whichever of the two flags is set for the other, and keeps the remaining flags.
constexpr SortMode Toggle(SortMode mode, SortMode first, SortMode second) {
    if (!HasFlag(mode, first) && !HasFlag(mode, second)) return mode;
    const int others = static_cast<int>(mode) & ~(static_cast<int>(first) | static_cast<int>(second));
    return static_cast<SortMode>(others | static_cast<int>(HasFlag(mode, first) ? second : first));
}

constexpr SortMode ToggleOrder(SortMode mode) { return Toggle(mode, SortMode::Ascending, SortMode::Descending); }
constexpr SortMode ToggleMethod(SortMode mode) { return Toggle(mode, SortMode::Numeric, SortMode::Alphabetical); }

} // namespace Velmora::Games::Tidelorn::Core
