/*
 * Provides the waits with which startup code holds back until the managers, or the saved state and
 * the definitions, are ready.
 */
#include "Scripts/Game/Helpers/InitializationHelper.h"

#include "Engine/Async/Waits.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game::InitializationHelper {

bool AllInitialized() {
    return AdsManager::IsInitializedStatic() && GameManager::IsInitializedStatic() &&
           ResourceManager::IsInitializedStatic() && ModifierStore::IsInitializedStatic();
}

// The function itself is passed, not its result, so that the wait can ask again.
Engine::Task<> WaitForAll() { co_await Engine::Until(AllInitialized); }

Engine::Task<> WaitForStateAndDefinitions() {
    using Core::DefinitionStore;
    // The store's instance is tested before IsLoaded is called on it, as it may not exist yet.
    // When everything is ready, the loop ends without a wait.
    while (!Core::GameState::IsInitialized() || !DefinitionStore::Instance() ||
           !DefinitionStore::Instance()->IsLoaded()) {
        co_await Engine::Seconds(0.1);
    }
}

} // namespace Velmora::Games::Tidelorn::Game::InitializationHelper
