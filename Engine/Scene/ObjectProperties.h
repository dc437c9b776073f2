#pragma once

#include <span>
#include <string_view>

#include "Engine/Data/Node.h"

namespace Engine {

class Object;

/// Whether an `<Object>` element may have this attribute.
bool IsObjectProperty(std::string_view name);

/// Places a new object as the attributes say, in whatever order they are given.
void ApplyObjectProperties(Object& object, std::span<const Node> attributes);

} // namespace Engine
