#pragma once

#include <string_view>

#include "Engine/Localization/LocalizedText.h"
#include "Scripts/ORM/ModifierType.h"
#include "Scripts/ORM/OperationType.h"

namespace Velmora::Games::Tidelorn::ORM {

/// Which of a modifier's three values its type uses.
enum class ModifierValueType { None, Float, HugeNumber, Bool };

ModifierValueType GetvalueType(ModifierType type);
std::string_view GetSuffix(ModifierType type);
OperationType GetOperator(ModifierType type);

/// A copy of the type's label; empty while the text store has none.
Engine::LocalizedText GetString(ModifierType type);

} // namespace Velmora::Games::Tidelorn::ORM
