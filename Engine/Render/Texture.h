#pragma once

#include "Engine/Math/Vec2.h"

namespace Engine {

/// A picture on the graphics device, which shaders can read and draw into.
class Texture {
public:
    explicit Texture(glm::ivec2 size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return m_size; }
    void ReadFrom(int unit) const;
    /// What is drawn from now on lands here.
    void DrawInto();

private:
    glm::ivec2 m_size;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
};

} // namespace Engine
