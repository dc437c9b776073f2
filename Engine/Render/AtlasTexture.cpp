#include "Engine/Render/AtlasTexture.h"

#include <GLES3/gl3.h>

#include "Engine/Render/Atlas.h"

namespace Engine {

AtlasTexture::~AtlasTexture() { glDeleteTextures(1, &m_texture); }

void AtlasTexture::Update() {
    const std::span patches = Atlas::Patches();
    if (m_uploadedPatches == patches.size()) return;

    glActiveTexture(GL_TEXTURE0 + UNIT);
    const int lastPage = std::ranges::max_element(patches.subspan(m_uploadedPatches), {}, &Atlas::Patch::Page)->Page;
    if (lastPage >= m_pageCount) Allocate(lastPage + 1);
    for (const auto& [page, x, y, pixels] : patches.subspan(std::exchange(m_uploadedPatches, patches.size()))) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixels.Width(), pixels.Height(), 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Data());
    }
}

void AtlasTexture::Allocate(int pageCount) {
    // A texture cannot grow, so it starts again from the first patch.
    glDeleteTextures(1, &m_texture);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::PAGE_SIZE, Atlas::PAGE_SIZE, pageCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_pageCount = pageCount;
    m_uploadedPatches = 0;
}

} // namespace Engine
