/*
 * Picks the claimed entries, the exact opposite of the test that the open list uses.
 */
#include "Scripts/Game/UI/Content/AchievementClosedContent.h"

#include "Scripts/Game/Agents/AchievementAgent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(AchievementClosedContent);

bool AchievementClosedContent::IsActive(const AchievementEntry& entry) const { return entry.IsClaimed(); }

} // namespace Velmora::Games::Tidelorn::Game::UI
