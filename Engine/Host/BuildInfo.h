#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Which build of the program is running, and on what.
class BuildInfo {
public:
    static std::string_view Version();
    /// The linker's hash of the program, written as a GUID.
    static std::string Id();
    /// "Linux", "Android", "iOS" and so on.
    static std::string_view PlatformName();
};

} // namespace Engine
