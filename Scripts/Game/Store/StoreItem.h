/*
 * Holds the rows in which the scene lists a store's entries, and turns such a list into a map.
 * Describe names the fields of a row for the engine, and ToKeyValuePair yields the shape that a
 * map takes in. ToMap reads the map's key and value types from Item::Pair, so it serves both forms
 * of row.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Engine/Data/Fields.h"

namespace Velmora::Games::Tidelorn::Game {

/// One row of a store's list in the scene: a key with one value, or with two.
template <class TKey, class... TData>
class StoreItem;

template <class TKey, class TData>
class StoreItem<TKey, TData> {
public:
    using Pair = std::pair<TKey, TData>;

    StoreItem() = default;
    StoreItem(TKey key, TData data) : m_key(std::move(key)), m_data(std::move(data)) {}

    static void Describe(Engine::Fields<StoreItem>& fields) {
        fields.Add("m_key", &StoreItem::m_key);
        fields.Add("m_data", &StoreItem::m_data);
    }

    const TKey& Key() const { return m_key; }
    const TData& Data() const { return m_data; }
    Pair ToKeyValuePair() const { return {m_key, m_data}; }

private:
    TKey m_key{};
    TData m_data{};
};

// The two values become one nested pair, so key k with a and b gives {k, {a, b}} and can be a map
// entry too.
template <class TKey, class TData1, class TData2>
class StoreItem<TKey, TData1, TData2> {
public:
    using Pair = std::pair<TKey, std::pair<TData1, TData2>>;

    StoreItem() = default;
    StoreItem(TKey key, TData1 data1, TData2 data2)
        : m_key(std::move(key)), m_data1(std::move(data1)), m_data2(std::move(data2)) {}

    static void Describe(Engine::Fields<StoreItem>& fields) {
        fields.Add("m_key", &StoreItem::m_key);
        fields.Add("m_data1", &StoreItem::m_data1);
        fields.Add("m_data2", &StoreItem::m_data2);
    }

    const TKey& Key() const { return m_key; }
    const TData1& Data1() const { return m_data1; }
    const TData2& Data2() const { return m_data2; }
    Pair ToKeyValuePair() const { return {m_key, {m_data1, m_data2}}; }

private:
    TKey m_key{};
    TData1 m_data1{};
    TData2 m_data2{};
};

/// The rows by key. Of several with one key, the first counts.
template <class Item>
auto ToMap(const std::vector<Item>& rows) {
    std::map<typename Item::Pair::first_type, typename Item::Pair::second_type> map;
    // Rows with empty data go in as well; a caller that wants them left out has to filter them
    // itself.
    for (const Item& row : rows) map.insert(row.ToKeyValuePair());
    return map;
}

} // namespace Velmora::Games::Tidelorn::Game
