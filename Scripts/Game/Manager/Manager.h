#pragma once

#include <atomic>

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// A singleton that others can wait for. The manager itself sets `s_isInitialized` when its start-up is over.
template <class T>
class Manager : public SingletonBehaviour<T> {
public:
    static bool IsInitializedStatic() { return s_isInitialized; }
    virtual bool IsInitialized() const { return s_isInitialized; }

    /// Tests the flag once a frame, without a time-out.
    static Engine::Wait WaitForInitialization() { return Engine::Until(&IsInitializedStatic); }

    /// Calls back before it returns if the manager is initialised already.
    static void WaitForInitialization(Engine::Action callback) {
        s_isInitialized ? callback() : static_cast<void>(CallWhenInitialized(std::move(callback)));
    }

protected:
    void OnAfterDestroy() override {
        // A rejected second manager goes while the first still holds the slot.
        if (!Manager::Exists()) s_isInitialized = false;
    }

    /// For a signal that fires only once: whoever subscribes later, while this manager lives, is called at once.
    void InvokeOnceForAll(Signal<>& signal) {
        signal.Invoke();
        signal.ItemAdded.Subscribe({this, [](const Engine::Action& observer) { observer(); }});
    }

    static inline std::atomic<bool> s_isInitialized = false;

private:
    static Engine::Task<> CallWhenInitialized(Engine::Action callback) {
        co_await Engine::Until([&callback] { return s_isInitialized || !callback; });
        ActionQueue::EnqueueFrame(callback);
    }
};

} // namespace Velmora::Games::Tidelorn::Game
