#pragma once

#include "Scripts/Game/Args/EnvironmentChangeArgs.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

struct GameModeChangeEventArgs;

/// Keeps the aquarium's look in step with the game mode. A change has three phases, which the rest of the world
/// follows.
class EnvironmentManager final : public SingletonBehaviour<EnvironmentManager> {
public:
    /// The old look starts to fade.
    static inline Signal<EnvironmentChangeArgs> OnEnvironmentChangeStarted;
    /// The new one takes over.
    static inline Signal<EnvironmentChangeArgs> OnEnvironmentChange;
    static inline Signal<EnvironmentChangeArgs> OnEnvironmentChangeEnded;

    static void Describe(Engine::Fields<EnvironmentManager>& fields);
    /// The look of a game mode, given the present event.
    static Engine::Task<Core::EnvironmentData> GetData(ORM::GameMode mode);

    const Core::EnvironmentData& CurrentData() const { return m_currentData; }
    /// Stands in for the blurred water.
    Engine::Color FallbackColor() const { return m_fallbackColor; }

    Engine::Task<> ChangeTo(ORM::GameMode mode);
    Engine::Task<> ChangeToDefault() { return ChangeTo(ORM::GameMode::Default); }
    Engine::Task<> ChangeToPrestige() { return ChangeTo(ORM::GameMode::Prestige); }
    Engine::Task<> ChangeToEvent() { return ChangeTo(ORM::GameMode::Event); }
    /// Abandons a change that is still running.
    void StartChange(const Core::EnvironmentData& data, ORM::GameMode toGameMode);
    void UpdateFallbackColor();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Initialize(); }

    Engine::Task<> Initialize();
    void OnGameModeChange(const GameModeChangeEventArgs& change);
    void TakeOver();
    void EndChange();
    void Announce(const Signal<EnvironmentChangeArgs>& phase, float duration, float totalDuration);

    Core::EnvironmentData m_currentData;
    Engine::Color m_fallbackColor;
    EnvironmentChangeArgs m_change;
    Engine::Timer m_nextPhase;
    float m_inDuration = 1;
    float m_outDuration = 1;
};

} // namespace Velmora::Games::Tidelorn::Game
