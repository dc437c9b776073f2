#pragma once

#include <vector>

#include "Scripts/Game/Agents/Agent.h"
#include "Scripts/Game/Args/LootEventArgs.h"

namespace Velmora::Games::Tidelorn::Game {

using RandomClickableEventArgs = LootEventArgs;

/// Decides when a shooting star appears, and what it gives. It rolls once a minute, with a chance that grows until a
/// star has come. A minute that ends while the game is paused, or in the prestige view, has no roll.
class RandomClickableAgent final : public Agent {
public:
    /// Each minute adds 100 / rate percent to the chance.
    static constexpr float DEFAULT_RATE = 6000;

    Signal<> OnSpawn{true};
    Signal<RandomClickableEventArgs> OnClaimed{true};
    /// The advert failed, or a reward could not be granted.
    Signal<> OnClaimFailed{true};

    explicit RandomClickableAgent(Action onAgentInit = {}, Action onAgentChange = {}, Action onSpawn = {});

    const Core::LootboxData& LootboxData() const { return m_lootboxData; }
    /// In minutes that counted.
    float TimeSinceLastSpawn() const { return static_cast<float>(m_timeSinceLastSpawn); }
    /// The reward needs no advert.
    static bool IsFree();

    /// Draws anew on every call, whether or not a star is on screen. `onAnswered` follows the signal.
    void Claim(ORM::GameMode gameMode, LootAnswer onAnswered = {});
    void GetReward(ORM::GameMode gameMode, const LootAnswer& onAnswered = {});
    void CheckForSpawn();
    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;
    void OnDisable() override { m_timer.Stop(); }

    void CollapseRewards();

    Core::LootboxData m_lootboxData;
    std::vector<Core::Reward> m_rewardsDefault;
    std::vector<Core::Reward> m_rewardsEvent;
    Engine::Timer m_timer;
    float m_baseRate = DEFAULT_RATE;
    /// The chance of the next roll, in percent.
    float m_rate = 0;
    int m_timeSinceLastSpawn = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
