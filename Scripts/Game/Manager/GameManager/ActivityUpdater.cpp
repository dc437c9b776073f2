#include "Scripts/Game/Manager/GameManager/ActivityUpdater.h"

#include "Engine/Math/Saturate.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/AFKAgent.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace std::chrono_literals;
using Engine::Clock;

ENGINE_BEHAVIOUR(ActivityUpdater);

namespace {

constexpr double STAMP_INTERVAL_SECONDS = 60;
constexpr auto SHORTEST_PAID_ABSENCE = 15min;
/// The return from a pause may be announced more than once.
constexpr auto SAME_RETURN = 6s;
/// Closing the window pauses the game a moment before it quits.
constexpr auto PAUSE_OF_CLOSING = 5s;

void UpdateStreak(Activity& activity) {
    const Engine::TimeSpan gap = TLTime::Now() - activity.LastStreakRegisterd();
    if (gap <= 12h) return;
    activity.SetLoginStreak(gap > 36h ? 0 : Engine::SaturatingAdd(activity.LoginStreak(), 1));
    activity.SetLastStreakRegisterd(TLTime::Now());
}

} // namespace

void ActivityUpdater::OnEnable() {
    GameManager::OnGameStart.Subscribe({this, &ActivityUpdater::OnGameStart});
    SystemManager::OnPausedChanged.Subscribe({this, &ActivityUpdater::OnPausedChanged});
}

void ActivityUpdater::OnDisable() {
    GameManager::OnGameStart.Unsubscribe({this, &ActivityUpdater::OnGameStart});
    SystemManager::OnPausedChanged.Unsubscribe({this, &ActivityUpdater::OnPausedChanged});
}

void ActivityUpdater::OnStart() {
    Activity& activity = GameState::Activity();
    activity.SetInteractionOpenCount(Engine::SaturatingAdd(activity.InteractionOpenCount(), 1));
    if (activity.StartTime() == Engine::DateTime()) activity.SetStartTime(TLTime::Now());
    if (activity.LastOnline().Date() != TLTime::Now().Date()) {
        activity.SetDaysPlayedTotal(Engine::SaturatingAdd(activity.DaysPlayedTotal(), 1));
    }
    UpdateStreak(activity);
    nextUpdate = TLTime::TimeAsDouble() + STAMP_INTERVAL_SECONDS;
}

void ActivityUpdater::OnFrame() {
    if (TLTime::TimeAsDouble() <= nextUpdate) return;
    nextUpdate = TLTime::TimeAsDouble() + STAMP_INTERVAL_SECONDS;

    // The energy goes with the stamp: the time before it will never be paid as an absence.
    AFKAgent::StampLastOnline();
    GameState::Resources().Save();
}

void ActivityUpdater::OnQuit() {
    Activity& activity = GameState::Activity();
    activity.SetTotalPlaytime(activity.TotalPlaytime() + Engine::FromSeconds(TLTime::TimeAsDouble()));

    // The time spent paused is still owed.
    const bool wasAway = SystemManager::IsPaused() && Clock::UtcNow() - m_pausedAt > PAUSE_OF_CLOSING;
    if (!wasAway) AFKAgent::StampLastOnline();
    GameState::Resources().Save(true);
}

void ActivityUpdater::OnGameStart() {
    const Activity& activity = GameState::Activity();
    if (GameState::IsMocked() || activity.InteractionOpenCount() == 1 || activity.LastOnline() == Engine::DateTime()) {
        return;
    }

    if (Clock::UtcNow() - activity.LastOnline() >= SHORTEST_PAID_ABSENCE &&
        GameState::Unlocks().IsAutomationUnlocked()) {
        ModalManager::Instance()->ShowClaimEnergyModal();
    }
}

void ActivityUpdater::OnPausedChanged(const PauseChangeArgs& pause) {
    if (pause.IsPaused()) {
        m_pausedAt = pause.PauseStartedAt();
        return;
    }
    if (pause.PauseDuration() < SHORTEST_PAID_ABSENCE) return;
    if (std::chrono::abs(Clock::UtcNow() - m_energyModalShownAt) < SAME_RETURN) return;

    m_energyModalShownAt = Clock::UtcNow();
    ModalManager::Instance()->ShowClaimEnergyModal(pause.PauseDuration());
}

} // namespace Velmora::Games::Tidelorn::Game
