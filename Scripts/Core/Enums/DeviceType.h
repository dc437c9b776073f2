#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The kind of device the game runs on.
enum class DeviceType { Unknown, Desktop, Mobile, Tablet };
ENGINE_ENUM(DeviceType, Unknown, Desktop, Mobile, Tablet);

} // namespace Velmora::Games::Tidelorn::Core
