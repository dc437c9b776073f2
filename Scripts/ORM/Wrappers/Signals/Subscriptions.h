#pragma once

#include <functional>
#include <vector>

namespace Velmora::Games::Tidelorn::ORM {

/// Remembers what was subscribed to, so that `OnDisable` need not repeat the list of `OnEnable`.
class Subscriptions {
public:
    /// The signal must still exist when `Clear` is called.
    template <class Signal>
    void Add(Signal& signal, const typename Signal::Observer& observer, auto... priority) {
        m_unsubscribers.push_back([&signal, observer] { signal.Unsubscribe(observer); });
        signal.Subscribe(observer, priority...);
    }

    void Clear() {
        for (const auto& unsubscribe : m_unsubscribers) unsubscribe();
        m_unsubscribers.clear();
    }

private:
    std::vector<std::function<void()>> m_unsubscribers;
};

} // namespace Velmora::Games::Tidelorn::ORM
