#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::ORM {

/// How a modifier's value acts on an amount. The `One` forms read a value of zero as one.
enum class OperationType {
    AddPercent,
    RemovePercent,
    Multiply,
    Divide,
    Add,
    Subtract,
    OneMultiply,
    OneDivide,
};
ENGINE_ENUM(OperationType, AddPercent, RemovePercent, Multiply, Divide, Add, Subtract, OneMultiply, OneDivide);

constexpr bool IsMultiplicative(OperationType operation) {
    using enum OperationType;
    return operation == Multiply || operation == Divide || operation == OneMultiply || operation == OneDivide;
}

} // namespace Velmora::Games::Tidelorn::ORM
