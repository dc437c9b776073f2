#pragma once

#include "Engine/Data/EnumTable.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };
ENGINE_ENUM(Axis, Horizontal, Vertical);

/// Which component of a vector lies along the axis.
constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

} // namespace Engine
