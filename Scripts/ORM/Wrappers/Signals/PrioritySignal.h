#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Scripts/ORM/Wrappers/Signals/Signal.h"

namespace Velmora::Games::Tidelorn::ORM {

/// A signal of the main thread whose observers all run, lowest priority first. Each one that returns true has handled
/// the event, which fires `OnFired`. One without a result counts as handling it only in the argument-less form.
template <class T = void>
class PrioritySignal {
public:
    using Observer = Engine::Callback<typename ObserverSignature<std::optional<bool>, T>::Type>;

    /// An observer that is subscribed already keeps its place.
    void Subscribe(const Observer& observer, int priority = 0) {
        Entries entries = Living();
        if (!observer || std::ranges::find(entries, observer, &Entry::Call) != entries.end()) return;
        const auto key = static_cast<std::int32_t>(std::int64_t{priority} * 1000 + ++m_id);
        entries.insert(std::ranges::upper_bound(entries, key, {}, &Entry::Key), {key, observer});
        m_action = std::make_shared<const Entries>(std::move(entries));
    }

    void Unsubscribe(const Observer& observer) {
        Entries entries = Living();
        std::erase_if(entries, [&](const Entry& entry) { return entry.Call == observer; });
        m_action = std::make_shared<const Entries>(std::move(entries));
    }

    void Invoke() const
        requires std::is_void_v<T>
    {
        CallObservers();
    }

    template <std::convertible_to<T> Args = T>
    void Invoke(const Sender& sender, const Args& args) const {
        CallObservers(sender, args);
    }

    friend PrioritySignal operator+(PrioritySignal signal, const Observer& observer) {
        signal.Subscribe(observer);
        return signal;
    }
    friend PrioritySignal operator-(PrioritySignal signal, const Observer& observer) {
        signal.Unsubscribe(observer);
        return signal;
    }

    Signal<T> OnFired;

private:
    struct Entry {
        std::int32_t Key;
        Observer Call;
    };
    using Entries = std::vector<Entry>;

    template <class... Args>
    void CallObservers(const Args&... args) const {
        const std::shared_ptr<const Entries> entries = m_action;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            SignalHelper::Isolate([&] {
                if (entry.Call && entry.Call.CallHeld(args...).value_or(std::is_void_v<T>)) OnFired.Invoke(args...);
            });
        }
    }

    Entries Living() const {
        Entries entries = m_action ? *m_action : Entries{};
        std::erase_if(entries, [](const Entry& entry) { return !entry.Call; });
        return entries;
    }

    int m_id = 0;
    std::shared_ptr<const Entries> m_action;
};

} // namespace Velmora::Games::Tidelorn::ORM
