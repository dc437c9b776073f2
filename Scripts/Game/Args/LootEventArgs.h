#pragma once

#include <vector>

#include "Scripts/Core/Definitions/LootboxDefinition.h"

namespace Velmora::Games::Tidelorn::Game {

/// A loot box that has been opened, and what was drawn from it, in the order in which it was granted.
struct LootEventArgs {
    Core::LootboxData LootboxData;
    std::vector<Core::Reward> Rewards;
};

} // namespace Velmora::Games::Tidelorn::Game
