#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Scripts/Core/Wrappers/SnapshotIterator.h"

namespace Velmora::Games::Tidelorn::Core {

/// A set that several threads may change at once. Each single-item operation is atomic; operations on ranges are
/// sequences of such steps. Where lengths are compared, a range's duplicates count.
template <class T>
class ConcurrentSet {
public:
    using Items = std::span<const T>;

    /// Walks the members as they were when the walk began, in a snapshot of its own that is never changed: what other
    /// threads change meanwhile it neither sees nor minds.
    using Iterator = SnapshotIterator<T>;

    Iterator begin() const { return {std::make_shared<const Snapshot<T>>(Snapshot<T>{Values()}), 0}; }
    static std::default_sentinel_t end() { return std::default_sentinel; }

    bool TryAdd(const T& item) {
        return Locked([&](auto& members) { return members.insert(item).second; });
    }
    bool TryRemove(const T& item) {
        return Locked([&](auto& members) { return members.erase(item) > 0; });
    }
    bool Remove(const T& item) { return TryRemove(item); }
    bool Contains(const T& item) const {
        return Locked([&](auto& members) { return members.contains(item); });
    }
    void Clear() {
        Locked([](auto& members) { members.clear(); });
    }
    std::size_t Count() const {
        return Locked([](auto& members) { return members.size(); });
    }
    bool IsEmpty() const { return Count() == 0; }
    static bool IsReadOnly() { return false; }

    /// For an item that must be new.
    void Add(const T& item) {
        if (!TryAdd(item)) throw Engine::ArgumentError("Item already exists in set.");
    }

    /// The members at this moment.
    std::vector<T> Values() const {
        return Locked([](auto& members) { return std::vector<T>(members.begin(), members.end()); });
    }
    std::vector<T> ToArray() const { return Values(); }

    void CopyTo(std::span<T> target) const {
        const std::vector<T> values = Values();
        if (target.size() < values.size()) throw Engine::ArgumentError("The target is too small for the set");
        std::ranges::copy(values, target.begin());
    }

    /// True if every item was added or removed. One that was not does not stop the others.
    bool TryAddRange(Items items) {
        return std::ranges::count_if(items, [this](const T& item) { return !TryAdd(item); }) == 0;
    }
    bool TryRemoveRange(Items items) {
        return std::ranges::count_if(items, [this](const T& item) { return !TryRemove(item); }) == 0;
    }

    void UnionWith(Items other) { TryAddRange(other); }
    void ExceptWith(Items other) { TryRemoveRange(other); }
    void IntersectWith(Items other) {
        for (const T& member : Values()) {
            if (!Holds(other, member)) TryRemove(member);
        }
    }
    [[noreturn]] void SymmetricExceptWith(Items) {
        throw Engine::NotImplementedError("SymmetricExceptWith is not implemented");
    }

    bool IsSubsetOf(Items other) const {
        return std::ranges::all_of(Values(), [&](const T& member) { return Holds(other, member); });
    }
    bool IsSupersetOf(Items other) const {
        return std::ranges::all_of(other, [this](const T& item) { return Contains(item); });
    }
    bool IsProperSubsetOf(Items other) const { return Count() != other.size() && IsSubsetOf(other); }
    bool IsProperSupersetOf(Items other) const { return Count() != other.size() && IsSupersetOf(other); }
    bool Overlaps(Items other) const {
        return std::ranges::any_of(other, [this](const T& item) { return Contains(item); });
    }
    bool SetEquals(Items other) const { return Count() == other.size() && IsSupersetOf(other); }

private:
    static bool Holds(Items items, const T& item) { return std::ranges::find(items, item) != items.end(); }

    auto Locked(auto step) const {
        const std::scoped_lock lock(m_mutex);
        return step(m_members);
    }

    mutable std::mutex m_mutex;
    mutable std::unordered_set<T> m_members;
};

} // namespace Velmora::Games::Tidelorn::Core
