#include "Scripts/Game/UI/Helper/TapGuard.h"

#include <utility>

#include "Engine/Time/Clock.h"

namespace Velmora::Games::Tidelorn::Game::UI {

bool TapGuard::Accept() {
    const double now = Engine::Clock::RealTime();
    if (m_isBusy || now - m_acceptedAt < DOUBLE_TAP_SECONDS) return false;
    m_isBusy = true;
    m_acceptedAt = now;
    return true;
}

bool TapGuard::Release() { return std::exchange(m_isBusy, false); }

} // namespace Velmora::Games::Tidelorn::Game::UI
