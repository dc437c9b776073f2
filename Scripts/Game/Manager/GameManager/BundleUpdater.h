#pragma once

#include <optional>

#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

/// Puts the next bundle on offer whenever none is, and at the game's start pays the daily rewards that have come due.
class BundleUpdater final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<BundleUpdater>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override;

    Engine::Task<> CheckAvailability();
    void ReclaimDueRewards();

    std::optional<BundleAgent> m_bundleAgent;
    Engine::Timer m_timer;
    ORM::Subscriptions m_subscriptions;
    float m_updateInterval = 20;
};

} // namespace Velmora::Games::Tidelorn::Game
