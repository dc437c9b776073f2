#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The shop's tabs. The scene's tabs carry these names.
enum class ShopTab { Bundle, TimeSkip, LoginReward, VIP };
ENGINE_ENUM(ShopTab, Bundle, TimeSkip, LoginReward, VIP);

} // namespace Velmora::Games::Tidelorn::Game::UI
