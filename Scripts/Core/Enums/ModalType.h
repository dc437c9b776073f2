#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The frames a dialog can open in.
enum class ModalType { Default, Full, FullNoClose };
ENGINE_ENUM(ModalType, Default, Full, FullNoClose);

} // namespace Velmora::Games::Tidelorn::Core
