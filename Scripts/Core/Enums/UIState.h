#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The heights at which the resizable content panel rests.
enum class UIState { Default, Min, Max };
ENGINE_ENUM(UIState, Default, Min, Max);

} // namespace Velmora::Games::Tidelorn::Core
