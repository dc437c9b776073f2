#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <utility>
#include <vector>

namespace Velmora::Games::Tidelorn::ORM {

/// Remembers what was subscribed to, so that `OnDisable` need not repeat the list of `OnEnable`. Each observer is held
/// once for each signal, so an `OnEnable` that runs again once what it needs has come (`if (IsRunning()) OnEnable();`)
/// adds only what is new.
class Subscriptions {
public:
    /// The signal must still exist when `Clear` is called. An observer that is already held for this signal is left as
    /// it is; a lambda equals only copies of its own callback.
    template <class Signal>
    void Add(Signal& signal, const typename Signal::Observer& observer, auto... priority) {
        using Observer = typename Signal::Observer;
        const auto isHeld = [&](const Entry& entry) {
            const auto* held = std::any_cast<Observer>(&entry.Observer);
            return entry.Signal == &signal && held && *held == observer;
        };
        if (std::ranges::any_of(m_entries, isHeld)) return;
        m_entries.push_back({&signal, observer, [&signal, observer] { signal.Unsubscribe(observer); }});
        signal.Subscribe(observer, priority...);
    }

    void Clear() {
        for (const Entry& entry : std::exchange(m_entries, {})) entry.Unsubscribe();
    }

private:
    struct Entry {
        const void* Signal;
        std::any Observer;
        std::function<void()> Unsubscribe;
    };

    std::vector<Entry> m_entries;
};

} // namespace Velmora::Games::Tidelorn::ORM
