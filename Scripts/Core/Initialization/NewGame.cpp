#include "Scripts/Core/Initialization/NewGame.h"

#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

ENGINE_BEHAVIOUR(NewGame);

void NewGame::OnDestroy() {
    // A second one, which is turned away, leaves the game to the first.
    const bool isHolder = Slot().Get() == this;
    SingletonBehaviour::OnDestroy();
    if (isHolder) GameState::Unload();
}

} // namespace Velmora::Games::Tidelorn::Core
