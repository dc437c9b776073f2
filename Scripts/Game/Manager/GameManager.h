#pragma once

#include "Engine/Time/DateTime.h"
#include "Scripts/Game/Args/EvolutionEventArgs.h"
#include "Scripts/Game/Args/GameModeChangeEventArgs.h"
#include "Scripts/Game/Manager/Manager.h"
#include "Scripts/ORM/Managers.h"

namespace Engine {
class Camera;
}

namespace Velmora::Games::Tidelorn::Game {

class AchievementUpdater;
class ActivityUpdater;
class BoundsState;
class CameraController;
class StatisticUpdater;
class UnlockUpdater;

/// Owns the game mode and the moments that the whole game follows: its start, the ascend and the phases of an
/// evolution. It also answers the screens' questions about the event. The updaters sit on the same object.
class GameManager final : public Manager<GameManager>, public ORM::IGameManager {
public:
    static constexpr float EVOLUTION_START_SPEED = 1.0f;
    static constexpr float EVOLUTION_ANIMATION_SPEED = 2.0f;
    static constexpr float EVOLUTION_END_SPEED = 1.0f;

    static inline Signal<GameModeChangeEventArgs> OnBeforeGameModeChange;
    static inline Signal<GameModeChangeEventArgs> OnGameModeChange;
    /// These two fire only for a change into or out of the event.
    static inline Signal<> OnBeforeEventModeChange;
    static inline Signal<> OnEventModeChange;
    static inline Signal<EventArgs> OnGameReset;
    /// Fires once; whoever subscribes after that is called at once.
    static inline Signal<> OnGameStart;
    static inline Signal<EvolutionEventArgs> OnEvolutionStart;
    static inline Signal<EvolutionEventArgs> OnEvolutionAnimation;
    static inline Signal<EvolutionEventArgs> OnEvolutionEnd;

    static void Describe(Engine::Fields<GameManager>& fields);
    /// `Default` while there is no game manager.
    static ORM::GameMode CurrentMode() {
        const Engine::Ref<GameManager> game = Slot();
        return game ? game->m_GameMode : ORM::GameMode::Default;
    }

    bool IsInitialized() const override { return IsInitializedStatic(); }
    ORM::GameMode GameMode() const override { return m_GameMode; }
    void SetGameMode(ORM::GameMode mode);

    /// The event that is running or coming soon, whether or not the player has unlocked events.
    Core::EventName EventName() const;
    /// The event, while the player is in it.
    Core::EventName EventNameIfOpen() const;
    /// These two are false until the player has unlocked events.
    bool IsEventActive() const;
    bool IsEventComingSoon() const;
    /// The start of a coming event, or the end of a running one.
    Engine::DateTime EventDate() const;

    Game::CameraController& CameraController() const;
    BoundsState& Bounds() const;
    Engine::Camera& Camera() const;
    Engine::Transform& CameraTransform() const;

    Engine::Ref<Game::StatisticUpdater> StatisticUpdater() const { return m_StatisticUpdater; }
    Engine::Ref<Game::ActivityUpdater> ActivityUpdater() const { return m_ActivityUpdater; }
    Engine::Ref<Game::AchievementUpdater> AchievementUpdater() const { return m_AchievementUpdater; }
    Engine::Ref<Game::UnlockUpdater> UnlockUpdater() const { return m_UnlockUpdater; }

    void Reset() { OnGameReset.Invoke(this, {}); }
    void StartEvolution(const Core::CreatureData& from, const Core::CreatureData& to) {
        OnEvolutionStart.Invoke(this, {from, to});
    }
    void PlayEvolutionAnimation(const Core::CreatureData& from, const Core::CreatureData& to) {
        OnEvolutionAnimation.Invoke(this, {from, to});
    }
    void EndEvolution(const Core::CreatureData& from, const Core::CreatureData& to) {
        OnEvolutionEnd.Invoke(this, {from, to});
    }

private:
    void AfterAwake() override;
    void OnAfterDestroy() override;
    void OnStart() override;

    void TellSound() const;

    ORM::GameMode m_GameMode = ORM::GameMode::Default;
    Engine::Ref<Game::CameraController> m_CameraController;
    Engine::Ref<Game::StatisticUpdater> m_StatisticUpdater;
    Engine::Ref<Game::ActivityUpdater> m_ActivityUpdater;
    Engine::Ref<Game::AchievementUpdater> m_AchievementUpdater;
    Engine::Ref<Game::UnlockUpdater> m_UnlockUpdater;
};

} // namespace Velmora::Games::Tidelorn::Game
