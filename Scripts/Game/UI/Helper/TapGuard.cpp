#include "Scripts/Game/UI/Helper/TapGuard.h"

#include <utility>

#include "Engine/Core/Guard.h"
#include "Engine/Time/Clock.h"

namespace Velmora::Games::Tidelorn::Game::UI {

TapGuard::Hold::Hold(TapGuard& guard) : m_guard(&guard) { guard.m_hold = this; }

TapGuard::Hold::Hold(Hold&& other) noexcept { Adopt(other); }

TapGuard::Hold& TapGuard::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        Adopt(other);
    }
    return *this;
}

TapGuard::Hold::~Hold() {
    if (!m_guard) return;
    const Engine::Action onDropped = m_guard->m_onDropped;
    Release();
    // It may run while an exception unwinds the stack.
    Engine::Guard(onDropped);
}

bool TapGuard::Hold::Release() {
    if (!m_guard) return false;
    std::exchange(m_guard, nullptr)->Release();
    return true;
}

void TapGuard::Hold::Adopt(Hold& other) {
    m_guard = std::exchange(other.m_guard, nullptr);
    if (m_guard) m_guard->m_hold = this;
}

TapGuard::~TapGuard() {
    if (m_hold) m_hold->m_guard = nullptr;
}

TapGuard::Hold TapGuard::Accept() {
    const double now = Engine::Clock::RealTime();
    if (m_isBusy || now - m_acceptedAt < DOUBLE_TAP_SECONDS) return {};
    m_isBusy = true;
    m_acceptedAt = now;
    return Hold(*this);
}

bool TapGuard::Release() {
    if (m_hold) std::exchange(m_hold, nullptr)->m_guard = nullptr;
    return std::exchange(m_isBusy, false);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
