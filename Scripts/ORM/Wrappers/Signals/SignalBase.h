#pragma once

#include "Engine/Core/CallbackList.h"
#include "Scripts/ORM/Wrappers/Signals/Sender.h"
#include "Scripts/ORM/Wrappers/Signals/SignalHelper.h"

namespace Velmora::Games::Tidelorn::ORM {

/// What observers of a signal of `T` are called with: a sender and a `T`, or for `void` nothing.
template <class Result, class T>
struct ObserverSignature {
    using Type = Result(Sender, const T&);
};
template <class Result>
struct ObserverSignature<Result, void> {
    using Type = Result();
};

/// The observer list and its two hooks, which `Signal` and `UISignal` have in common.
template <class Derived, class T>
class SignalBase {
    using Signature = typename ObserverSignature<void, T>::Type;

public:
    using Observer = Engine::Callback<Signature>;

    /// Handlers that hear of each subscription, or each unsubscription. Their failures reach the subscriber.
    class Hook {
    public:
        using Handler = Engine::Callback<void(Sender, const Observer&)>;
        void Subscribe(const Handler& handler) { m_handlers.Add(handler); }
        void Unsubscribe(const Handler& handler) { m_handlers.Remove(handler); }

    private:
        friend SignalBase;
        Engine::CallbackList<void(Sender, const Observer&)> m_handlers;
    };

    void Subscribe(const Observer& observer) {
        m_action.Add(observer);
        Raise(ItemAdded, observer);
    }

    /// Takes back the last equal subscription.
    void Unsubscribe(const Observer& observer) {
        m_action.Remove(observer);
        Raise(ItemRemoved, observer);
    }

    bool HasObservers() const { return !m_action.IsEmpty(); }

    friend Derived operator+(Derived signal, const Observer& observer) {
        signal.Subscribe(observer);
        return signal;
    }
    friend Derived operator-(Derived signal, const Observer& observer) {
        signal.Unsubscribe(observer);
        return signal;
    }

    Hook ItemAdded;
    Hook ItemRemoved;

protected:
    template <class... Args>
    void CallObservers(const Args&... args) const {
        m_action.ForEach([&](const Observer& observer) { SignalHelper::Isolate([&] { observer.CallHeld(args...); }); });
    }

private:
    void Raise(const Hook& hook, const Observer& observer) const {
        if (hook.m_handlers.IsEmpty()) return;
        const Derived copy = static_cast<const Derived&>(*this);
        hook.m_handlers.ForEach([&](const auto& handler) { handler(&copy, observer); });
    }

    Engine::CallbackList<Signature> m_action;
};

} // namespace Velmora::Games::Tidelorn::ORM
