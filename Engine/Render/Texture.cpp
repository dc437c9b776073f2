/*
 * Owns one texture with a single level of fixed size, and a framebuffer that is made only once
 * something is drawn into it. Both ReadFrom and DrawInto leave their bindings in place for the
 * calls that follow.
 */
#include "Engine/Render/Texture.h"

#include <GLES3/gl3.h>

namespace Engine {

Texture::Texture(glm::ivec2 size) : m_size(size) {
    glGenTextures(1, &m_texture);
    // The storage and parameter calls below act on whatever is bound, so this must come first.
    ReadFrom(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    // GL ignores the name 0, which is what a texture never drawn into still has here.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
}

void Texture::ReadFrom(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

void Texture::DrawInto() {
    const bool isFirstTime = m_framebuffer == 0;
    if (isFirstTime) glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    if (isFirstTime) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glViewport(0, 0, m_size.x, m_size.y);
}

} // namespace Engine
