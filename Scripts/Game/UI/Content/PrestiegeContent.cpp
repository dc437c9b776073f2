/*
 * Applies the engine's behaviour macro to the prestige screen, which has no logic here.
 */
#include "Scripts/Game/UI/Content/PrestiegeContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(PrestiegeContent);

} // namespace Velmora::Games::Tidelorn::Game::UI
