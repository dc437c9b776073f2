#pragma once

#include <string_view>

#include "Engine/Data/EnumTable.h"
#include "Scripts/Core/Enums/ConditionType.h"

namespace Velmora::Games::Tidelorn::Core {

/// How a condition compares the game's value with its target. As flags, a choice of such comparisons.
enum class CompairOperatorType {
    None = 0,
    Equal = 1,
    NotEqual = 2,
    GreaterThan = 4,
    LessThan = 8,
    GreaterThanOrEqual = 16,
    LessThanOrEqual = 32
};
ENGINE_ENUM(CompairOperatorType, None, Equal, NotEqual, GreaterThan, LessThan, GreaterThanOrEqual, LessThanOrEqual);

constexpr CompairOperatorType operator|(CompairOperatorType a, CompairOperatorType b) {
    return static_cast<CompairOperatorType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr std::string_view GetSymbol(CompairOperatorType comparison) {
    switch (comparison) {
        case CompairOperatorType::Equal: return "=";
        case CompairOperatorType::NotEqual: return "!=";
        case CompairOperatorType::GreaterThan: return ">";
        case CompairOperatorType::LessThan: return "<";
        case CompairOperatorType::GreaterThanOrEqual: return ">=";
        case CompairOperatorType::LessThanOrEqual: return "<=";
        default: return "";
    }
}

/// The comparisons that an editor offers for a type of condition.
constexpr CompairOperatorType GetOperation(ConditionType type) {
    using enum CompairOperatorType;
    if (type == ConditionType::Creature || type == ConditionType::Event_Name) return Equal | NotEqual;
    if (type == ConditionType::Never) return None;
    return IsUnlockCondition(type) ? Equal : GreaterThan | LessThan | GreaterThanOrEqual | LessThanOrEqual;
}

} // namespace Velmora::Games::Tidelorn::Core
