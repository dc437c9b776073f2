/*
 * Records visits, streak and playtime in the saved activity, and decides when an absence is worth
 * a claim dialog. OnStart counts the visit first; OnGameStart then relies on that count to
 * recognise the first one. While the game runs, OnFrame stamps the time at a fixed interval, and
 * OnQuit makes the last stamp. A return from a pause takes its own path through OnPausedChanged,
 * with a guard against repeated announcements.
 */
#include "Scripts/Game/Manager/GameManager/ActivityUpdater.h"

#include "Engine/Math/Saturate.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Helpers/Absence.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace std::chrono_literals;
using Engine::Clock;

ENGINE_BEHAVIOUR(ActivityUpdater);

namespace {

constexpr double STAMP_INTERVAL_SECONDS = 60;
/// The return from a pause may be announced more than once.
constexpr auto SAME_RETURN = 6s;

void UpdateStreak(Activity& activity) {
    const Engine::TimeSpan gap = TLTime::Now() - activity.LastStreakRegisterd();
    // A short gap leaves the registered time alone as well, so several visits close together still
    // add up to a new day. After a registration at 20:00, a visit at 07:00 (11 h) changes nothing,
    // one at 09:00 (13 h) adds one, and one 37 h later sets the streak to 0.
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
    // Calendar dates are compared, not hours: 23:50 and 00:10 fall on two different days.
    if (activity.LastOnline().Date() < TLTime::Now().Date()) {
        activity.SetDaysPlayedTotal(Engine::SaturatingAdd(activity.DaysPlayedTotal(), 1));
    }
    UpdateStreak(activity);
    nextUpdate = TLTime::TimeAsDouble() + STAMP_INTERVAL_SECONDS;
}

void ActivityUpdater::OnFrame() {
    if (TLTime::TimeAsDouble() <= nextUpdate) return;
    nextUpdate = TLTime::TimeAsDouble() + STAMP_INTERVAL_SECONDS;

    // The energy goes with the stamp: the time before it will never be paid as an absence.
    Absence::Stamp();
    GameState::Resources().Save();
}

void ActivityUpdater::OnQuit() {
    Activity& activity = GameState::Activity();
    activity.SetTotalPlaytime(activity.TotalPlaytime() + Engine::FromSeconds(TLTime::TimeAsDouble()));

    Absence::StampAtQuit(Clock::GameNow() - m_pausedAt);
    GameState::Resources().Save(true);
}

void ActivityUpdater::OnGameStart() {
    // A count of 1 means the first visit, since OnStart has already raised it. With nothing to
    // offer, the absence is closed by a stamp at once; otherwise that is not done here, and the
    // dialog opens instead.
    const bool isOffered = !GameState::IsMocked() && GameState::Activity().InteractionOpenCount() != 1 &&
                           Absence::Length() >= Absence::SHORTEST_PAID && GameState::Unlocks().IsAutomationUnlocked();
    if (isOffered) {
        ModalManager::Instance()->ShowClaimEnergyModal();
    } else {
        Absence::Stamp();
    }
}

void ActivityUpdater::OnPausedChanged(const PauseChangeArgs& pause) {
    if (pause.IsPaused()) {
        m_pausedAt = pause.PauseStartedAt();
        return;
    }
    // What a dialog of this game already offers, or has paid, is not away again.
    const Engine::TimeSpan away = std::min(pause.PauseDuration(), Absence::Length());
    // The smaller span counts: a pause of 40 minutes with an absence length of 10 gives 10, which
    // is under the quarter of an hour and offers nothing.
    if (away < Absence::SHORTEST_PAID) return;
    if (Clock::GameNow() - m_energyModalShownAt < SAME_RETURN) return;

    // Noted before the dialog opens, so that a second announcement of the same return is caught by
    // the check above.
    m_energyModalShownAt = Clock::GameNow();
    ModalManager::Instance()->ShowClaimEnergyModal(away);
}

} // namespace Velmora::Games::Tidelorn::Game
