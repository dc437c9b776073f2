#pragma once

#include <vector>

#include "Engine/Core/Callback.h"
#include "Scripts/Core/Definitions/LootboxDefinition.h"

namespace Velmora::Games::Tidelorn::Game {

/// A loot box that has been opened, and what was drawn from it, in the order in which it was granted.
struct LootEventArgs {
    Core::LootboxData LootboxData;
    std::vector<Core::Reward> Rewards;
};

/// Hears how one claim of loot ended: with what it gave, or with null if it failed. It goes with the claim, so a claim
/// that is dropped unanswered drops it too.
using LootAnswer = Engine::Callback<void(const LootEventArgs*)>;

} // namespace Velmora::Games::Tidelorn::Game
