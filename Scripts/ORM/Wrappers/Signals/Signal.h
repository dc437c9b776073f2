#pragma once

#include "Scripts/ORM/Helpers/ActionQueue.h"
#include "Scripts/ORM/Helpers/ThreadHelper.h"
#include "Scripts/ORM/Wrappers/Signals/SignalBase.h"

namespace Velmora::Games::Tidelorn::ORM {

/// A multicast event, held by value. Observers run in the order of subscription, each shielded from the failures of
/// the others, on the invoking thread unless the signal forces the main one. A copy keeps the observers it had.
template <class T = void>
class Signal : public SignalBase<Signal<T>, T> {
public:
    Signal() = default;
    explicit Signal(bool forceMainThread) : m_forceMainThread(forceMainThread) {}

    void Invoke(const Sender& sender, const T& args) const {
        m_forceMainThread ? InvokeMainThread(sender, args) : InvokeInternal(sender, args);
    }

    void InvokeMainThread(const Sender& sender, const T& args) const {
        if (ThreadHelper::IsMainThread()) return InvokeInternal(sender, args);
        if (!this->HasObservers()) return;
        ActionQueue::EnqueueFrame(
            Engine::Action::Unowned([copy = *this, sender, args] { copy.InvokeInternal(sender, args); }));
    }

    void InvokeInternal(const Sender& sender, const T& args) const { this->CallObservers(sender, args); }

private:
    bool m_forceMainThread = false;
};

template <>
class Signal<void> : public SignalBase<Signal<void>, void> {
public:
    Signal() = default;
    explicit Signal(bool forceMainThread) : m_forceMainThread(forceMainThread) {}

    void Invoke() const { m_forceMainThread ? InvokeMainThread() : InvokeInternal(); }

    void InvokeMainThread() const {
        if (HasObservers()) ActionQueue::EnqueueFrame(*this);
    }

    void InvokeInternal() const { CallObservers(); }

private:
    bool m_forceMainThread = false;
};

} // namespace Velmora::Games::Tidelorn::ORM
