#include "Scripts/Game/Helpers/Absence.h"

#include <algorithm>

#include "Engine/Time/Clock.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace std::chrono_literals;
using Core::GameState;
using Core::TLTime;

namespace {

/// Closing the window pauses the game a moment before it quits.
constexpr auto PAUSE_OF_CLOSING = 5s;

} // namespace

Engine::TimeSpan Absence::Length() {
    const Engine::DateTime lastOnline = GameState::Activity().LastOnline();
    if (lastOnline == Engine::DateTime()) return 0s;
    return std::max(TLTime::Now() - lastOnline, Engine::TimeSpan(0s));
}

void Absence::Stamp() { GameState::Activity().SetLastOnline(TLTime::Now() - s_onOffer); }

void Absence::StampAtQuit(Engine::DateTime pausedAt) {
    const bool isAway = Core::SystemManager::IsPaused() && Engine::Clock::UtcNow() - pausedAt > PAUSE_OF_CLOSING;
    if (!isAway) Stamp();
}

void Absence::Offer::Open(Engine::TimeSpan span) {
    s_onOffer += span - m_span;
    m_span = span;
    Stamp();
}

void Absence::Offer::Pay() {
    Core::Activity& activity = GameState::Activity();
    const Engine::DateTime paidUntil = activity.LastOnline() + m_span;
    Withdraw();
    if (Core::SystemManager::IsPaused()) {
        activity.SetLastOnline(paidUntil);
    } else {
        Stamp();
    }
}

void Absence::Offer::Withdraw() {
    s_onOffer -= m_span;
    m_span = {};
}

} // namespace Velmora::Games::Tidelorn::Game
