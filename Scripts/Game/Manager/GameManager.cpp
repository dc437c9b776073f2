/*
 * Holds the current game mode and takes each change through a fixed order of signals before
 * telling the sound. Questions about the event are passed on to EventManager, some of them
 * filtered by the player's unlocks or by the mode. On waking it collects the updaters from its own
 * object and registers as IGameManager. Its start fires OnGameStart, which sets the activity and
 * statistic updaters to work.
 */
#include "Scripts/Game/Manager/GameManager.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/CoreElements/CameraController.h"
#include "Scripts/Game/Manager/EventManager.h"
#include "Scripts/Game/Manager/GameManager/AchievementUpdater.h"
#include "Scripts/Game/Manager/GameManager/ActivityUpdater.h"
#include "Scripts/Game/Manager/GameManager/StatisticUpdater.h"
#include "Scripts/Game/Manager/GameManager/UnlockUpdater.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using Core::GameState;

ENGINE_BEHAVIOUR(GameManager);

void GameManager::Describe(Engine::Fields<GameManager>& fields) {
    fields.Add("m_GameMode", &GameManager::m_GameMode);
    fields.Add("m_CameraController", &GameManager::m_CameraController);
}

// This and the three accessors below dereference m_CameraController, so that field must be
// assigned before they are called.
Game::CameraController& GameManager::CameraController() const { return *m_CameraController; }

BoundsState& GameManager::Bounds() const { return m_CameraController->Bounds(); }

Engine::Camera& GameManager::Camera() const { return m_CameraController->Camera(); }

Engine::Transform& GameManager::CameraTransform() const { return m_CameraController->CameraTransform(); }

void GameManager::AfterAwake() {
    m_StatisticUpdater = GetObject().Get<Game::StatisticUpdater>();
    m_AchievementUpdater = GetObject().Get<Game::AchievementUpdater>();
    m_ActivityUpdater = GetObject().Get<Game::ActivityUpdater>();
    m_UnlockUpdater = GetObject().Get<Game::UnlockUpdater>();
    // Set only after the updaters are fetched, so code that waits for the flag or looks up the
    // service finds them in place.
    s_isInitialized = true;
    ORM::ServiceLocator::Register<IGameManager>(this);
}

void GameManager::OnAfterDestroy() {
    Manager::OnAfterDestroy();
    ORM::ServiceLocator::Unregister<IGameManager>(this);
}

void GameManager::OnStart() {
    InvokeOnceForAll(OnGameStart);
    GameState::Settings().UpdateLanguage();
    TellSound();
}

void GameManager::SetGameMode(ORM::GameMode mode) {
    // Setting the present mode again stays silent: no signal fires and the sound is not told.
    if (mode == m_GameMode) return;

    const GameModeChangeEventArgs change{m_GameMode, mode};
    const bool concernsEvent = change.From == ORM::GameMode::Event || change.To == ORM::GameMode::Event;

    // Listeners to the two "before" signals still read the old mode from CurrentMode(), those to
    // the two later signals the new one. Going from Default to Event fires all four, from Default
    // to Prestige only the two general ones.
    OnBeforeGameModeChange.Invoke(this, change);
    if (concernsEvent) OnBeforeEventModeChange.Invoke();
    m_GameMode = mode;
    OnGameModeChange.Invoke(this, change);
    if (concernsEvent) OnEventModeChange.Invoke();
    TellSound();
}

void GameManager::TellSound() const {
    if (SoundManager::Exists()) SoundManager::Instance()->SetGlobalParameter(m_GameMode);
}

Core::EventName GameManager::EventName() const { return EventManager::Instance()->CurrentEventName(); }

Core::EventName GameManager::EventNameIfOpen() const {
    // The mode decides here, because EventName() also names an event that is merely coming soon.
    return m_GameMode == ORM::GameMode::Event ? EventName() : Core::EventName::None;
}

bool GameManager::IsEventActive() const {
    return GameState::Unlocks().IsEventUnlocked() && EventManager::Instance()->IsEventActive();
}

bool GameManager::IsEventComingSoon() const {
    return GameState::Unlocks().IsEventUnlocked() && EventManager::Instance()->IsEventComingSoon();
}

Engine::DateTime GameManager::EventDate() const { return EventManager::Instance()->CurrentEventDate(); }

} // namespace Velmora::Games::Tidelorn::Game
