#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace Velmora::Games::Tidelorn::Core {

/// The first row whose key matches, or null.
template <class Row, class Key, class Projection>
const Row* FindRow(const std::vector<Row>& rows, const Key& key, Projection keyOf) {
    const auto found = std::ranges::find(rows, key, keyOf);
    return found == rows.end() ? nullptr : &*found;
}

/// The row, or an all-zero one in place of none.
template <class Row>
const Row& OrZeroRow(const Row* row) {
    static const Row zero{};
    return row ? *row : zero;
}

/// The position of the last row, which is the highest level of a level table.
template <class Row>
int LastLevel(const std::vector<Row>& rows) {
    return std::max(0, static_cast<int>(rows.size()) - 1);
}

/// A save may come from a version of the game with longer tables.
template <class Row>
int ClampLevel(const std::vector<Row>& rows, int level) {
    return std::clamp(level, 0, LastLevel(rows));
}

/// The row at that position or the nearest one to it; all-zero if the table is empty.
template <class Row>
const Row& ClampedRow(const std::vector<Row>& rows, int level) {
    return OrZeroRow(rows.empty() ? nullptr : &rows[static_cast<std::size_t>(ClampLevel(rows, level))]);
}

} // namespace Velmora::Games::Tidelorn::Core
