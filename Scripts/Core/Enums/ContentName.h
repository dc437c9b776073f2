#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The screens of the content panel, the shop and the achievement tabs.
enum class ContentName {
    Creature = 0,
    CreatureDex = 1,
    Achievement = 2,
    Leaderboard = 3,
    Prestige = 4,
    Overview = 5,
    Seasonpass = 6,
    ShopBundle = 10,
    ShopTimeSkip = 11,
    ShopLoginReward = 12,
    ShopVIP = 13,
    AchievementOpen = 20,
    AchievementClosed = 21,
};
ENGINE_ENUM(ContentName, Creature, CreatureDex, Achievement, Leaderboard, Prestige, Overview, Seasonpass, ShopBundle,
            ShopTimeSkip, ShopLoginReward, ShopVIP, AchievementOpen, AchievementClosed);

} // namespace Velmora::Games::Tidelorn::Core
