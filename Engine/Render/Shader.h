#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vec2.h"

namespace Engine {

/// A program made of two files of Assets/Shaders. Setting a uniform that it lacks does nothing.
class Shader {
public:
    /// Throws, with the compiler's message, if it does not build.
    Shader(std::string_view vertexName, std::string_view fragmentName);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, const Color& value) const;

private:
    void FindUniforms();
    int Location(std::string_view name) const;

    unsigned m_program;
    /// Every uniform that the program uses, by name, as found once it is linked.
    std::vector<std::pair<std::string, int>> m_locations;
};

} // namespace Engine
