#pragma once

#include <optional>

#include "Scripts/Game/Agents/AchievementAgent.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

/// Owns the game's achievement agent, has it check its conditions after every change, and raises the badge on an
/// unlock.
class AchievementUpdater final : public SuperBehaviour {
public:
    AchievementAgent& Agent() { return m_AchievementAgent.value(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }

    static void OnUnlock();

    std::optional<AchievementAgent> m_AchievementAgent;
    ORM::Subscriptions m_subscriptions;
};

} // namespace Velmora::Games::Tidelorn::Game
