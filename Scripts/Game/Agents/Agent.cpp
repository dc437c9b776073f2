/*
 * Brings an agent from construction to its initialised state, either inside Start or through a
 * coroutine that outlasts Init by a frame, and detaches it from the game on disposal.
 */
#include "Scripts/Game/Agents/Agent.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"

namespace Velmora::Games::Tidelorn::Game {

void Agent::Start(Action onInit, Action onChange) {
    OnEnable();
    // Both callbacks must be in place before InitSync, as OnInit may fire right after it.
    OnInit.Subscribe(onInit);
    OnChange.Subscribe(onChange);

    if (InitSync()) {
        FinishInit();
    } else {
        RunInit();
    }
}

Engine::Task<> Agent::RunInit() {
    try {
        co_await Init();
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to initialize {}: {}", m_name, error.what());
    }
    co_await Engine::NextFrame();
    FinishInit();
}

void Agent::FinishInit() {
    m_isInitialized = true;
    OnInit.Invoke();
}

void Agent::Dispose() {
    OnDisable();
    m_subscriptions.Clear();
}

} // namespace Velmora::Games::Tidelorn::Game
