#pragma once

#include "Engine/Time/DateTime.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core {

class PauseChangeArgs;

} // namespace Velmora::Games::Tidelorn::Core

namespace Velmora::Games::Tidelorn::Game {

/// Keeps the record of the player's visits, and offers what was earned during an absence of a quarter of an hour or
/// more. It must start before the game manager, so that the very first visit is known as such.
class ActivityUpdater final : public SuperBehaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    void OnGameStart();
    void OnPausedChanged(const Core::PauseChangeArgs& pause);

    double nextUpdate = 0;
    Engine::DateTime m_energyModalShownAt;
    Engine::DateTime m_pausedAt;
};

} // namespace Velmora::Games::Tidelorn::Game
