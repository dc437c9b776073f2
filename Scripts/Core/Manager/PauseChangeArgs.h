#pragma once

#include "Engine/Time/Clock.h"

namespace Velmora::Games::Tidelorn::Core {

/// The game has been paused, or has come back, at times of the game's own clock.
class PauseChangeArgs {
public:
    PauseChangeArgs(bool isPaused, Engine::DateTime pauseStartedAt)
        : m_isPaused(isPaused),
          m_pauseStartedAt(pauseStartedAt),
          m_pauseDuration(Engine::Clock::GameNow() - pauseStartedAt) {}

    bool IsPaused() const { return m_isPaused; }
    Engine::DateTime PauseStartedAt() const { return m_pauseStartedAt; }
    Engine::TimeSpan PauseDuration() const { return m_pauseDuration; }

private:
    bool m_isPaused;
    Engine::DateTime m_pauseStartedAt;
    Engine::TimeSpan m_pauseDuration;
};

} // namespace Velmora::Games::Tidelorn::Core
