#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Exception.h"

namespace Velmora::Games::Tidelorn::Core {

/// Items that a walk shares with their container, and how often they were changed in place.
template <class T>
struct Snapshot {
    std::vector<T> Items;
    unsigned Version = 0;
};

/// Walks a snapshot by index, and keeps it for as long as the walk lasts: a container that puts another in its place
/// leaves the walk on the items it began with. A step after a change of its snapshot in place throws.
template <class T>
class SnapshotIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    SnapshotIterator() = default;
    SnapshotIterator(std::shared_ptr<const Snapshot<T>> snapshot, std::size_t index)
        : m_snapshot(std::move(snapshot)), m_index(index), m_version(m_snapshot->Version) {}

    const T& operator*() const { return m_snapshot->Items.at(m_index); }
    const T* operator->() const { return &**this; }
    SnapshotIterator& operator++() {
        if (m_version != m_snapshot->Version) throw Engine::InvalidOperationError("The list was changed during a walk");
        ++m_index;
        return *this;
    }
    SnapshotIterator operator++(int) { return std::exchange(*this, std::next(*this)); }
    bool operator==(const SnapshotIterator& other) const { return m_index == other.m_index; }
    /// At the end of its snapshot.
    bool operator==(std::default_sentinel_t) const { return !m_snapshot || m_index == m_snapshot->Items.size(); }

private:
    std::shared_ptr<const Snapshot<T>> m_snapshot;
    std::size_t m_index = 0;
    unsigned m_version = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
