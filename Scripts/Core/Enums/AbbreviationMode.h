#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// How large amounts are written: with unit suffixes or in e-notation.
enum class AbbreviationMode { Default, Scientific };
ENGINE_ENUM(AbbreviationMode, Default, Scientific);

} // namespace Velmora::Games::Tidelorn::Core
