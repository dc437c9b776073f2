/*
 * Reads both unlock flags straight from GameState, without keeping a copy, and passes unlock
 * updates on to its owner as a change.
 */
#include "Scripts/Game/Agents/ShopAgent.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"

namespace Velmora::Games::Tidelorn::Game {

ShopAgent::ShopAgent(Action onAgentInit, Action onAgentChange) : Agent("ShopAgent") {
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

void ShopAgent::OnEnable() {
    // An update notifies even if neither of the two flags has changed.
    Observe(Core::GameStateEvents::OnUpdatedUnlocks, {this, [this] { NotifyChange(); }});
}

bool ShopAgent::IsUnlocked() { return Core::GameState::Unlocks().IsShopUnlocked(); }
bool ShopAgent::IsLoginbonusUnlocked() { return Core::GameState::Unlocks().IsLoginbonusUnlocked(); }

} // namespace Velmora::Games::Tidelorn::Game
