/*
 * Builds the error for dereferencing an empty `Ref`.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Exception.h"
#include "Engine/Core/TypeName.h"

namespace Engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = SimpleTypeName(pointerType);
    // `Ref` passes the type of `T*`, so this drops the closing '*'.
    name.pop_back();
    throw InvalidOperationError("The reference to a " + name + " is empty.");
}

} // namespace Engine
