#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Guard.h"

namespace Engine {

/// How the engine announces something. A listener's failure is logged, and the others still hear of it.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Subscribe(const Listener& listener) { m_listeners.Add(listener); }
    void Unsubscribe(const Listener& listener) { m_listeners.Remove(listener); }
    bool HasListeners() const { return !m_listeners.IsEmpty(); }

    void Invoke(Args... args) const {
        m_listeners.ForEach([&](const Listener& listener) { Guard([&] { listener.CallHeld(args...); }); });
    }

private:
    CallbackList<void(Args...)> m_listeners;
};

} // namespace Engine
