/*
 * Carries the engine macro for a screen whose members are defined in the header.
 */
#include "Scripts/Game/UI/Content/AchievementContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(AchievementContent);

} // namespace Velmora::Games::Tidelorn::Game::UI
