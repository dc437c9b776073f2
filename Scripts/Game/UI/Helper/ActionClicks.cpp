#include "Scripts/Game/UI/Helper/ActionClicks.h"

#include "Scripts/Core/Sections/Stats.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void CountActionClick() {
    if (Core::GameState::IsInitialized()) Core::GameState::Stats().CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
