#pragma once

#include <optional>

#include "Engine/Time/DateTime.h"
#include "Scripts/Game/Agents/Agent.h"

namespace Velmora::Games::Tidelorn::Game {

/// Sells time on the income boost: four hours for premium currency, or two for an advert. It keeps no timer, so its
/// owner reads the time left every frame.
class BoostAgent final : public Agent {
public:
    /// The advert failed.
    Signal<EventArgs> OnFailed{true};

    explicit BoostAgent(Action onAgentInit = {}, Action onAgentChange = {});

    static bool IsUnlocked();
    static Engine::DateTime BoostsTime();
    /// Negative once the boost has ended.
    static Engine::TimeSpan BoostsTimeLeft();
    static bool IsActive() { return BoostsTimeLeft() > Engine::TimeSpan::zero(); }
    static int Multiplier();
    /// The length of a full bar. It limits nothing.
    static constexpr Engine::TimeSpan MaxBoostTime() { return std::chrono::hours(12); }
    /// The two hours need no advert.
    static bool IsFree();
    int Cost() const { return m_Cost.value_or(0); }
    /// False until the price is known.
    bool CanAfford() const;

    bool Buy();
    /// `onCompleted` runs as soon as the advert has been asked for. The hours come even if the agent is gone by then;
    /// `onGranted` follows them.
    void WatchAd(Action onCompleted, Action onGranted = {});
    void GetReward(bool isBaught = false);
    void Update(bool ignoreUpdates) { NotifyChange(ignoreUpdates); }

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    static void Extend(bool isBaught);

    std::optional<int> m_Cost;
};

} // namespace Velmora::Games::Tidelorn::Game
