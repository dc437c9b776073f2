#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A symbol as the source spells it; the symbol itself when it is not a C++ one.
std::string Demangle(const char* symbol);

/// The name with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// The name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

} // namespace Engine
