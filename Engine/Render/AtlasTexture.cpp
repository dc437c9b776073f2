#include "Engine/Render/AtlasTexture.h"

#include <GLES3/gl3.h>

#include "Engine/Render/Atlas.h"

namespace Engine {

AtlasTexture::~AtlasTexture() { glDeleteTextures(1, &m_texture); }

void AtlasTexture::Update() {
    const std::vector patches = Atlas::TakePatches();
    if (patches.empty()) return;

    glActiveTexture(GL_TEXTURE0 + UNIT);
    const int lastPage = std::ranges::max_element(patches, {}, &Atlas::Patch::Page)->Page;
    if (lastPage >= m_pageCount) Grow(lastPage + 1);
    for (const auto& [page, x, y, pixels] : patches) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixels.Width(), pixels.Height(), 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Data());
    }
}

void AtlasTexture::Grow(int pageCount) {
    // A texture's size is fixed, so the pages move into a new one.
    const GLuint old = m_texture;
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::PAGE_SIZE, Atlas::PAGE_SIZE, pageCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int page = 0; page < m_pageCount; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, Atlas::PAGE_SIZE, Atlas::PAGE_SIZE);
    }
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &old);
    m_pageCount = pageCount;
}

} // namespace Engine
