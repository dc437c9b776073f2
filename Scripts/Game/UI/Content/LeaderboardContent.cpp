/*
 * Applies the engine's behaviour macro to the leaderboard screen, which has no logic here.
 */
#include "Scripts/Game/UI/Content/LeaderboardContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(LeaderboardContent);

} // namespace Velmora::Games::Tidelorn::Game::UI
