/*
 * Makes type names readable by means of the C++ ABI's demangler.
 */
#include "Engine/Core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with `malloc`, hence `free`, and returns null for what it
    // cannot read.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return text ? text.get() : symbol;
}

std::string FullTypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches backwards from the first '<', so that scopes inside template arguments are passed
    // over: "A::B<C::D>" gives "B<C::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Engine
