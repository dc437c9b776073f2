#pragma once

#include "Scripts/Core/Structs/Modifier.h"

namespace Velmora::Games::Tidelorn::Game::SeasoncoinHelper {

/// Seasoncoins, which the player knows as DNA, raise a level that multiplies all income of the main game.
inline constexpr int COINS_PER_LEVEL = 5;

int GetLevel(Numbers::HugeNumber seasoncoin);
/// The coins gathered towards the next level.
int GetCurrentXP(Numbers::HugeNumber seasoncoin);
int GetModifierFromLevel(int level);
int GetMultiplier(Numbers::HugeNumber seasoncoin);
Core::Modifier GetModifier(Numbers::HugeNumber seasoncoin);

} // namespace Velmora::Games::Tidelorn::Game::SeasoncoinHelper
