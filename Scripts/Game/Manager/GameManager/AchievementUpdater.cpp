/*
 * Routes every signal that could fulfil an achievement's condition to one agent, which calls
 * OnUnlock back when an achievement is reached. The agent is built in OnCreate and must exist
 * before OnEnable subscribes it.
 */
#include "Scripts/Game/Manager/GameManager/AchievementUpdater.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

ENGINE_BEHAVIOUR(AchievementUpdater);

void AchievementUpdater::OnCreate() { m_AchievementAgent.emplace(nullptr, nullptr, nullptr, &OnUnlock); }

void AchievementUpdater::OnEnable() {
    // The fold adds one subscription for each signal passed in, so watching a further signal takes
    // only one more argument.
    const auto checkOn = [this](auto&... signals) {
        (m_subscriptions.Add(signals, {&Agent(), &AchievementAgent::CheckConditions}), ...);
    };
    checkOn(GameStateEvents::OnUpdatedCreature, GameStateEvents::OnUpdatedUpgrade, GameStateEvents::OnUpdatedVIP,
            GameStateEvents::OnUpdatedResources, GameStateEvents::OnUpdatedStats, GameStateEvents::OnUpdatedUnlocks,
            ResourceManager::OnResourceChange);
}

void AchievementUpdater::OnUnlock() {
    Unlocks& unlocks = GameState::Unlocks();
    if (!unlocks.IsAchievementsUnlocked()) unlocks.SetIsAchievementsUnlocked(true);
    // Raised at every unlock, whereas the gate above is opened only once.
    unlocks.SetIsAchievementDirty(true);
}

} // namespace Velmora::Games::Tidelorn::Game
