/*
 * Picks the entries not yet claimed, so an earned one stays here until it is claimed.
 */
#include "Scripts/Game/UI/Content/AchievementOpenContent.h"

#include "Scripts/Game/Agents/AchievementAgent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(AchievementOpenContent);

bool AchievementOpenContent::IsActive(const AchievementEntry& entry) const { return !entry.IsClaimed(); }

} // namespace Velmora::Games::Tidelorn::Game::UI
