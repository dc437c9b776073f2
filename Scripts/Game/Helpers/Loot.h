#pragma once

#include <span>
#include <vector>

#include "Scripts/Core/Structs/Reward.h"

namespace Velmora::Games::Tidelorn::Game {

/// Drawing and granting lists of rewards.
namespace Loot {

/// Whether a roll that equals the chance wins. It does for chests, which makes each chance one point better.
enum class Tie { Wins, Loses };

/// Rolls for each reward of the pool; a chance above 100 % gives several copies. When nothing comes up the rarest
/// reward is given, so only an empty pool draws nothing.
std::vector<Core::Reward> Draw(std::span<const Core::Reward> pool, Tie tie);

/// Turns shares into the amounts they are worth now.
std::vector<Core::Reward> Collapse(std::span<const Core::Reward> rewards, ORM::GameMode gameMode);

/// Stops at the first reward that cannot be granted, and leaves the earlier ones with the player.
bool Claim(std::span<const Core::Reward> rewards, ORM::GameMode gameMode);

/// All or nothing: when one cannot be granted, the earlier ones are taken back.
bool ClaimWithRollback(std::span<const Core::Reward> rewards, ORM::GameMode gameMode);

} // namespace Loot

} // namespace Velmora::Games::Tidelorn::Game
