#pragma once

#include <string_view>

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
    unsigned m_program;
};

} // namespace Engine
