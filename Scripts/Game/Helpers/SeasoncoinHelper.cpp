/*
 * Derives level, progress and income multiplier from the number of seasoncoins alone, so nothing
 * here has to be kept in step with it.
 */
#include "Scripts/Game/Helpers/SeasoncoinHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Games::Tidelorn::Game::SeasoncoinHelper {

int GetLevel(Numbers::HugeNumber seasoncoin) { return seasoncoin.ToInt() / COINS_PER_LEVEL; }

int GetCurrentXP(Numbers::HugeNumber seasoncoin) { return seasoncoin.ToInt() % COINS_PER_LEVEL; }

// Twelve coins are level 2: 2 to the power 1.6 is about 3.03, which rounds to 3 and gives a
// multiplier of 4.
int GetModifierFromLevel(int level) {
    if (level <= 0) return 1;
    const double multiplier = std::nearbyint(std::pow(static_cast<float>(level), 1.6f) + 0.1f) + 1.0;
    // The limit is applied before the cast, since a double beyond the range of int cannot be
    // converted validly.
    return static_cast<int>(std::min<double>(multiplier, std::numeric_limits<int>::max()));
}

int GetMultiplier(Numbers::HugeNumber seasoncoin) { return GetModifierFromLevel(GetLevel(seasoncoin)); }

Core::Modifier GetModifier(Numbers::HugeNumber seasoncoin) {
    return {ORM::ModifierType::BaseMultiplier, static_cast<float>(GetMultiplier(seasoncoin))};
}

} // namespace Velmora::Games::Tidelorn::Game::SeasoncoinHelper
