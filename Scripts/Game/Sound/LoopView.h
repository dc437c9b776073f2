#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Exception.h"
#include "Scripts/Game/Sound/SoundName.h"

namespace Engine {
class Transform;
}

namespace Velmora::Games::Tidelorn::Game {

/// Where a loop plays from; null for the whole screen.
using SoundSource = const Engine::Transform*;

/// Every loop that the sound manager has started, once for each name and source. A loop that was stopped stays
/// without an instance, so that it can still be asked whether it plays.
using LoopTable = std::map<std::pair<SoundName, SoundSource>, std::optional<Engine::Audio::Instance>>;

/// Which loops of the table a view shows.
struct LoopSelection {
    bool IsPositioned = false;
    bool IsRunningOnly = false;
    std::optional<SoundName> Name;
    std::optional<SoundSource> Source;

    bool Includes(const LoopTable::value_type& loop) const {
        const auto& [name, source] = loop.first;
        return (source != nullptr) == IsPositioned && (!IsRunningOnly || loop.second) && (!Name || name == *Name) &&
               (!Source || source == *Source);
    }
};

/// A read-only map over some of the loops of the table, keyed by name or by source. Its value is the loop's instance,
/// whether it plays, or another such map, of the loops with that key. It is worked out as it is read, and so always
/// shows the table as it is; the table holds a handful of loops, so each step looks at all of them.
template <class Key, class Value>
class LoopView {
public:
    using Entry = std::pair<Key, Value>;

    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Entry;

        Iterator() = default;
        Iterator(const LoopView* view, std::optional<Key> key) : m_view(view), m_key(key) {}

        Entry operator*() const { return {*m_key, (*m_view)[*m_key]}; }
        Iterator& operator++() {
            m_key = m_view->NextKey(m_key);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Iterator& other) const { return m_key == other.m_key; }

    private:
        const LoopView* m_view = nullptr;
        std::optional<Key> m_key;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;

    LoopView(const LoopTable& table, LoopSelection selection) : m_table(&table), m_selection(selection) {}

    Iterator begin() const { return {this, NextKey(std::nullopt)}; }
    Iterator end() const { return {this, std::nullopt}; }
    int Count() const { return static_cast<int>(std::distance(begin(), end())); }
    bool IsEmpty() const { return begin() == end(); }
    bool ContainsKey(Key key) const { return Find(key) != m_table->end(); }

    /// Throws for a key that is not there.
    Value operator[](Key key) const {
        const auto loop = Find(key);
        if (loop == m_table->end()) throw Engine::OutOfRangeError("No such loop");
        if constexpr (std::is_same_v<Value, Engine::Audio::Instance>) {
            return *loop->second;
        } else if constexpr (std::is_same_v<Value, bool>) {
            return loop->second.has_value();
        } else {
            LoopSelection inner = m_selection;
            if constexpr (IsByName()) {
                inner.Name = key;
            } else {
                inner.Source = key;
            }
            return Value(*m_table, inner);
        }
    }

private:
    static constexpr bool IsByName() { return std::is_same_v<Key, SoundName>; }

    static Key KeyOf(const LoopTable::value_type& loop) {
        if constexpr (IsByName()) {
            return loop.first.first;
        } else {
            return loop.first.second;
        }
    }

    LoopTable::const_iterator Find(Key key) const {
        for (auto loop = m_table->begin(); loop != m_table->end(); ++loop) {
            if (m_selection.Includes(*loop) && KeyOf(*loop) == key) return loop;
        }
        return m_table->end();
    }

    /// The least key after this one, in the order of a map's keys.
    std::optional<Key> NextKey(std::optional<Key> after) const {
        std::optional<Key> next;
        for (const auto& loop : *m_table) {
            const Key key = KeyOf(loop);
            const bool isLater = !after || std::less<Key>()(*after, key);
            if (m_selection.Includes(loop) && isLater && (!next || std::less<Key>()(key, *next))) next = key;
        }
        return next;
    }

    const LoopTable* m_table;
    LoopSelection m_selection;
};

} // namespace Velmora::Games::Tidelorn::Game
