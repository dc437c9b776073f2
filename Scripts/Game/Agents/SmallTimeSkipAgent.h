#pragma once

#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// The free quarter-hour skip. It recharges a quarter of an hour after it was used, or after the agent was made; when
/// that quarter hour ends while the game is paused, a quarter hour later.
class SmallTimeSkipAgent final : public Agent {
public:
    /// In minutes.
    static constexpr float SMALL_TIME_SKIP_COOLDOWN = 15;

    Signal<> OnRecharge{true};

    explicit SmallTimeSkipAgent(Action onAgentInit = {}, Action onAgentChange = {}, Action onRecharge = {});

    bool IsAvailable() const;
    /// The skip needs no advert.
    static bool IsFree();

    /// Starts the recharge. The caller performs the skip itself.
    void Use();

private:
    bool InitSync() override;
    void OnEnable() override;
    void OnDisable() override { m_timer.Stop(); }

    void StartRecharge();
    void Recharge();

    bool m_isAvailable = false;
    Engine::Timer m_timer;
};

} // namespace Velmora::Games::Tidelorn::Game
