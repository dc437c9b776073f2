/*
 * Sends the saves of sections and items to GameState under the option that the object reports.
 * Items refuse to be written alone, because only their list has a slot.
 */
#include "Scripts/Core/Sections/GameStateContentBase.h"

#include "Engine/Core/Exception.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void GameStateContentBase::Save(bool force, bool ignoreEvents) { GameState::SaveSync(Option(), force, ignoreEvents); }

void GameStateContentItemBase::WriteToGameState() {
    throw Engine::InvalidOperationError("WriteToGameState is not supported for single item write on its List instead");
}

} // namespace Velmora::Games::Tidelorn::Core
