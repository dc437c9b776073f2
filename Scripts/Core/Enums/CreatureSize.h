#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The size classes of swimming creatures.
enum class CreatureSize { Small = 1, Medium = 2, Large = 4 };
ENGINE_ENUM(CreatureSize, Small, Medium, Large);

} // namespace Velmora::Games::Tidelorn::Core
