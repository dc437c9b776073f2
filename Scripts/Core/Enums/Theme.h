#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The colour theme of the interface.
enum class Theme { None, Light, Dark };
ENGINE_ENUM(Theme, None, Light, Dark);

} // namespace Velmora::Games::Tidelorn::Core
