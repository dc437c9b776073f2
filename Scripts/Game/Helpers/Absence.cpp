#include "Scripts/Game/Helpers/Absence.h"

#include <algorithm>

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

void Absence::Stamp() {
    Core::Activity& activity = GameState::Activity();
    // A stamp ahead of the clock, from a save made elsewhere, is not taken back.
    activity.SetReached(std::max(activity.Reached(), TLTime::Now()));
    activity.SetLastOnline(activity.Reached() - activity.OnOffer());
}

void Absence::StampAtQuit(Engine::TimeSpan pausedFor) {
    const bool isAway = Core::SystemManager::IsPaused() && pausedFor > PAUSE_OF_CLOSING;
    if (!isAway) Stamp();
}

void Absence::Offer::Open(Engine::TimeSpan span) {
    Core::Activity& activity = GameState::Activity();
    if (m_game.get() != &activity) Withdraw();
    m_game = std::static_pointer_cast<Core::Activity>(activity.shared_from_this());
    m_game->AddOnOffer(span - m_span);
    m_span = span;
    Stamp();
}

bool Absence::Offer::IsOfThisGame() const {
    return m_game && GameState::IsInitialized() && m_game.get() == &GameState::Activity();
}

bool Absence::Offer::Pay() {
    const bool isOfThisGame = IsOfThisGame();
    Withdraw();
    if (!isOfThisGame) return false;
    if (Core::SystemManager::IsPaused()) {
        // The stamp passes over the span, and not over the pause.
        Core::Activity& activity = GameState::Activity();
        activity.SetLastOnline(activity.Reached() - activity.OnOffer());
    } else {
        Stamp();
    }
    return true;
}

void Absence::Offer::Withdraw() {
    if (m_game) m_game->AddOnOffer(-m_span);
    m_game.reset();
    m_span = {};
}

} // namespace Velmora::Games::Tidelorn::Game
