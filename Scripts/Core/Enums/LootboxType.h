#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The reward pools: the three daily chests and the shooting star.
enum class LootboxType { None = -1, Bronze, Silver, Gold, RandomClickable };
ENGINE_ENUM(LootboxType, None, Bronze, Silver, Gold, RandomClickable);

} // namespace Velmora::Games::Tidelorn::Core
