#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <vector>

#include "Engine/Core/Exception.h"
#include "Engine/Data/Codec.h"
#include "Scripts/Core/Wrappers/SnapshotIterator.h"
#include "Scripts/ORM/Wrappers/Signals/Signal.h"

namespace Velmora::Games::Tidelorn::Core {

template <class T>
struct ListChangedEventArgs {
    /// The default value when the change concerns no single item.
    T item{};
};

/// A list that announces its changes. Every mutator has a silent form, and `Changed` always fires last.
///
/// A walk throws if the list is changed in place under it. `OrderBy` and `Replace` swap the storage instead, so a walk
/// carries on over the items as they were.
template <class T>
class ObservableList : public Engine::Owner {
public:
    /// Walks the storage that the list had when the walk began, which is its snapshot.
    using Iterator = SnapshotIterator<T>;

    using Args = ListChangedEventArgs<T>;
    ORM::Signal<Args> ItemAdded;
    ORM::Signal<Args> ItemRemoved;
    ORM::Signal<Args> Reordered;
    ORM::Signal<Args> Changed;

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) { Replace(std::move(items), true); }

    Iterator begin() const { return {m_list, 0}; }
    Iterator end() const { return {m_list, Items().size()}; }
    int Count() const { return static_cast<int>(Items().size()); }
    static bool IsReadOnly() { return false; }
    const T& operator[](int index) const { return *Position(index, Count() - 1); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Valid until the next change.
    const std::vector<T>& Items() const { return m_list->Items; }
    /// Differs after every change of the items, silent ones too, from that of any other list: what an index of the
    /// items was built for. Changes inside an item do not count.
    unsigned long long Revision() const { return m_revision; }
    std::vector<T> ToList() const { return Items(); }

    /// -1 when the item is absent.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(Items(), item);
        return found == Items().end() ? -1 : static_cast<int>(found - Items().begin());
    }

    void CopyTo(std::span<T> target) const {
        if (target.size() < Items().size()) throw Engine::ArgumentError("The target is too small for the list");
        std::ranges::copy(Items(), target.begin());
    }

    void Add(T item, bool silent = false) { Insert(Count(), std::move(item), silent); }

    void AddRange(std::vector<T> items, bool silent = false) {
        std::ranges::move(items, std::back_inserter(Edit()));
        if (!silent) Announce(ItemAdded, {});
    }

    void Insert(int index, T item, bool silent = false) {
        const auto position = Position(index, Count());
        Edit().insert(position, item);
        if (!silent) Announce(ItemAdded, {std::move(item)});
    }

    bool Remove(const T& item, bool silent = false) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index, silent);
        return index >= 0;
    }

    void RemoveAt(int index, bool silent = false) {
        const auto position = Position(index, Count() - 1);
        const Args removed{*position};
        Edit().erase(position);
        if (!silent) Announce(ItemRemoved, removed);
    }

    void Clear(bool silent = false) {
        Edit().clear();
        if (!silent) TriggerItemChanged({});
    }

    void Replace(std::vector<T> items, bool silent = false) {
        m_list = std::make_shared<Snapshot<T>>(Snapshot<T>{std::move(items)});
        m_revision = NextRevision();
        if (!silent) TriggerItemChanged({});
    }

    void Set(int index, T item) {
        Position(index, Count() - 1);
        Edit()[static_cast<std::size_t>(index)] = item;
        TriggerItemChanged(std::move(item));
    }

    /// Sorts in place; items with equal keys may swap.
    template <class Key, class Less = std::ranges::less>
    void Sort(Key key, Less less = {}, bool silent = false) {
        std::ranges::sort(Edit(), less, key);
        if (!silent) Announce(Reordered, {});
    }

    template <class Key>
    void OrderBy(Key key, bool silent = false) {
        Order(key, std::ranges::less(), silent);
    }
    template <class Key>
    void OrderByDescending(Key key, bool silent = false) {
        Order(key, std::ranges::greater(), silent);
    }

    /// From now on, puts the list back in order after every change that is not silent.
    template <class Key>
    void AutoReorder(Key key) {
        Changed.Subscribe({this, [this, key] { OrderBy(key, true); }});
    }
    template <class Key>
    void AutoReorderDescending(Key key) {
        Changed.Subscribe({this, [this, key] { OrderByDescending(key, true); }});
    }

    /// Announces a change inside an item.
    void TriggerItemChanged(T item) { Changed.Invoke(this, Args{std::move(item)}); }

private:
    std::vector<T>& Edit() {
        ++m_list->Version;
        m_revision = NextRevision();
        return m_list->Items;
    }

    static unsigned long long NextRevision() {
        static std::atomic<unsigned long long> s_revisions = 0;
        return ++s_revisions;
    }

    auto Position(int index, int last) const {
        if (index < 0 || index > last) {
            throw Engine::OutOfRangeError("The list has no position " + std::to_string(index));
        }
        return Items().begin() + index;
    }

    template <class Key, class Less>
    void Order(Key key, Less less, bool silent) {
        std::vector<T> ordered = Items();
        std::ranges::stable_sort(ordered, less, key);
        Replace(std::move(ordered), true);
        if (!silent) Announce(Reordered, {});
    }

    void Announce(ORM::Signal<Args>& signal, const Args& args) {
        signal.Invoke(this, args);
        Changed.Invoke(this, args);
    }

    std::shared_ptr<Snapshot<T>> m_list = std::make_shared<Snapshot<T>>();
    unsigned long long m_revision = NextRevision();
};

/// A list of saved records, which are shared with whoever shows or changes them.
template <class T>
using RecordList = ObservableList<std::shared_ptr<T>>;

/// The first record with this id, or null.
template <class T>
std::shared_ptr<T> FindById(const RecordList<T>& records, int id) {
    const auto found = std::ranges::find(records.Items(), id, &T::Id);
    return found == records.Items().end() ? nullptr : *found;
}

} // namespace Velmora::Games::Tidelorn::Core

/// A JSON array. Reading keeps the list's observers and tells them nothing.
template <class T>
struct Engine::Codec<Velmora::Games::Tidelorn::Core::ObservableList<T>> {
    static void Read(auto& list, const Node& node, const ReadContext& context) {
        std::vector<T> items;
        ReadValue(items, node, context);
        list.Replace(std::move(items), true);
    }
    static void Write(const auto& list, JsonWriter& writer) { WriteValue(list.Items(), writer); }
};
