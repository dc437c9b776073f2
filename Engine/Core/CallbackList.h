#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/Callback.h"

namespace Engine {

/// Guards the moment in which a callback list is read by another thread than its writer's, or replaced. No callback
/// runs under it.
inline std::mutex g_callbackListMutex;

/// A list of callbacks that is replaced, never changed: a copy, or a walk under way, keeps the callbacks it had.
/// It is changed on the thread that made it and may be read on any. That thread reads it without the lock: as no other
/// thread changes it, nothing can replace it under that thread's read.
template <class Signature>
class CallbackList {
public:
    using Item = Callback<Signature>;

    CallbackList() = default;
    CallbackList(const CallbackList& other) : m_items(other.Snapshot()) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the snapshot makes that safe.
    CallbackList& operator=(const CallbackList& other) {
        Replace(other.Snapshot());
        return *this;
    }

    void Add(const Item& item) {
        if (!item) return;
        Items items = Living();
        items.push_back(item);
        Replace(std::make_shared<const Items>(std::move(items)));
    }

    /// Removes the last equal callback, if there is one.
    void Remove(const Item& item) {
        Items items = Living();
        const auto found = std::find(items.rbegin(), items.rend(), item);
        if (found != items.rend()) items.erase(std::next(found).base());
        Replace(items.empty() ? nullptr : std::make_shared<const Items>(std::move(items)));
    }

    bool IsEmpty() const {
        // Nothing is called here, so the writer needs no copy to keep the list from being replaced.
        if (m_writer == std::this_thread::get_id()) return HasNoLiving(m_items.get());
        return HasNoLiving(Snapshot().get());
    }

    /// Visits the callbacks of this moment whose owners are still there at their turn. A visit may destroy the list;
    /// the callbacks visited are held until the walk ends, so a visit may call them with `CallHeld`.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto items = Snapshot();
        if (!items) return;
        for (const Item& item : *items) {
            if (item) visit(item);
        }
    }

private:
    using Items = std::vector<Item>;

    static bool HasNoLiving(const Items* items) {
        return !items || std::none_of(items->begin(), items->end(), [](const Item& item) { return bool(item); });
    }

    std::shared_ptr<const Items> Snapshot() const {
        if (m_writer == std::this_thread::get_id()) return m_items;
        const std::lock_guard lock(g_callbackListMutex);
        return m_items;
    }

    void Replace(std::shared_ptr<const Items> items) {
        const std::lock_guard lock(g_callbackListMutex);
        m_items.swap(items);
    }

    Items Living() const {
        Items items;
        ForEach([&](const Item& item) { items.push_back(item); });
        return items;
    }

    std::shared_ptr<const Items> m_items;
    /// The thread that made the list, and the only one to change it.
    const std::thread::id m_writer = std::this_thread::get_id();
};

} // namespace Engine
