/*
 * Runs one repeating timer that makes the skip available and then stops until Use starts it again.
 * Availability begins as false, so the first skip also waits for a full interval. OnRecharge
 * announces the recharge, while NotifyChange passes on unlock updates.
 */
#include "Scripts/Game/Agents/SmallTimeSkipAgent.h"

#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/ModifierStore.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

SmallTimeSkipAgent::SmallTimeSkipAgent(Action onAgentInit, Action onAgentChange, Action onRecharge)
    : Agent("SmallTimeSkipAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
    OnRecharge.Subscribe(onRecharge);
}

bool SmallTimeSkipAgent::InitSync() {
    StartRecharge();
    return true;
}

void SmallTimeSkipAgent::OnEnable() {
    Observe(GameStateEvents::OnUpdatedUnlocks, {this, [this] { NotifyChange(); }});
}

bool SmallTimeSkipAgent::IsAvailable() const { return m_isAvailable && GameState::Unlocks().IsSmallTimeskipUnlocked(); }

bool SmallTimeSkipAgent::IsFree() { return ModifierStore::Instance()->IsSmallTimeSkipFree(); }

void SmallTimeSkipAgent::Use() {
    // A mocked game may skip while the recharge still runs; StartRecharge then leaves that
    // countdown as it is.
    if (!m_isAvailable && !GameState::IsMocked()) return;
    m_isAvailable = false;
    StartRecharge();
    GameState::Stats().CountTimeSkip();
}

void SmallTimeSkipAgent::StartRecharge() {
    if (m_timer.IsRunning()) return;
    // A quarter hour that ends while the game is paused recharges nothing: the next one does.
    m_timer.Repeat(SMALL_TIME_SKIP_COOLDOWN * 60, {this, &SmallTimeSkipAgent::Recharge}, Engine::TimeBase::Real,
                   Engine::PausedTick::Skipped);
}

void SmallTimeSkipAgent::Recharge() {
    if (SystemManager::IsPaused()) return;
    // Stopped before the signal, so that a listener that calls Use at once can start the next
    // countdown.
    m_timer.Stop();
    m_isAvailable = true;
    OnRecharge.Invoke();
}

} // namespace Velmora::Games::Tidelorn::Game
