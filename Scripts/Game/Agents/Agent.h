#pragma once

#include <string_view>

#include "Engine/Async/Task.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

/// The rules that stand between a screen and the game state: an agent works out what there is to show, carries out
/// what the player asks for, and tells its owner when anything has changed. Several of one kind may live at once.
///
/// A subclass's constructor sets its members, calls Start, and only then subscribes any further callbacks.
class Agent : public Engine::Owner {
public:
    using Action = Engine::Action;

    /// Fires once, when start-up is over, even if it failed.
    Signal<> OnInit{true};
    Signal<> OnChange{true};

    /// Stops reacting to the game. Destroying the agent does so too.
    virtual void Dispose();

    bool IsInitialized() const { return m_isInitialized; }
    bool AllowAsync() const { return m_allowAsync; }
    void SetAllowAsync(bool allowAsync) { m_allowAsync = allowAsync; }

protected:
    /// The name is the subclass's, for the log.
    explicit Agent(std::string_view name) : m_name(name) {}

    /// Runs OnEnable, subscribes the callbacks (which may be empty) and runs InitSync or, if that declines, Init.
    void Start(Action onInit, Action onChange);

    /// Returns true if the agent is ready at once. OnInit then fires inside the constructor.
    virtual bool InitSync() { return false; }
    /// OnInit fires on the frame after this ends, so never before the owner has stored the agent. A failure is logged.
    virtual Engine::Task<> Init() { co_return; }
    /// The place for Observe.
    virtual void OnEnable() {}
    /// For whatever must be stopped besides the observers.
    virtual void OnDisable() {}

    /// Subscribes until the agent is disposed of. The signal must outlive the agent, as the static ones do.
    template <class Signal>
    void Observe(Signal& signal, typename Signal::Observer observer) {
        m_subscriptions.Add(signal, observer);
    }

    void NotifyChange(bool ignoreUpdates = false) {
        if (!ignoreUpdates) OnChange.Invoke();
    }

private:
    Engine::Task<> RunInit();
    void FinishInit();

    std::string_view m_name;
    bool m_isInitialized = false;
    bool m_allowAsync = false;
    ORM::Subscriptions m_subscriptions;
};

} // namespace Velmora::Games::Tidelorn::Game
