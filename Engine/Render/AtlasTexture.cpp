/*
 * Copies queued atlas patches into an array texture that grows in height and layers as they need.
 * `Update` takes the patches, lets `Grow` move the old pages into a larger texture if required,
 * then uploads. `Scale` depends on the height and so must be read again after an `Update` that
 * grew it.
 */
#include "Engine/Render/AtlasTexture.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Atlas.h"

namespace Engine {
namespace {

/// The height grows in steps of this many rows, each of which copies what is there.
constexpr int HEIGHT_STEP = 256;

} // namespace

AtlasTexture::~AtlasTexture() { glDeleteTextures(1, &m_texture); }

bool AtlasTexture::Update() {
    const std::vector patches = Atlas::TakePatches();
    // The first call goes on even without patches, so that the texture and its white corner exist.
    if (patches.empty() && m_pageCount > 0) return false;

    glActiveTexture(GL_TEXTURE0 + UNIT);
    int pageCount = std::max(m_pageCount, 1), height = std::max(m_height, HEIGHT_STEP);
    for (const Atlas::Patch& patch : patches) {
        pageCount = std::max(pageCount, patch.Page + 1);
        // Rounds up to a whole step: a patch at row 250 that is 20 high ends at 270 and needs 512.
        height = std::max(height, (patch.Y + patch.Pixels.Height() + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP);
    }
    if (pageCount > m_pageCount || height > m_height) Grow(pageCount, height);
    for (const auto& [page, x, y, pixels] : patches) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixels.Width(), pixels.Height(), 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Data());
    }
    return !patches.empty();
}

Vec2 AtlasTexture::Scale() const {
    // At a height of 512 the factor is 8, so row 256, which is 0.0625 of a page, becomes 0.5 of
    // the texture.
    return {1.0f, m_height > 0 ? static_cast<float>(Atlas::PAGE_HEIGHT) / static_cast<float>(m_height) : 1.0f};
}

void AtlasTexture::Grow(int pageCount, int height) {
    // Every device that runs OpenGL ES 3 in practice takes pages this tall, though the standard promises only half.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (height > largest) Log::Error("The graphics device takes no texture taller than {} pixels.", largest);

    // A texture's size is fixed, so the pages move into a new one.
    const GLuint old = m_texture;
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::PAGE_WIDTH, height, pageCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    // Copies only the old pages at their old height; on the first call there are none.
    for (int page = 0; page < m_pageCount; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, Atlas::PAGE_WIDTH, m_height);
    }
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &old);
    // Needed once, since later textures receive the corner with the copy of page 0.
    if (m_pageCount == 0) {
        Bitmap corner(2 * Atlas::WHITE_SIZE, Atlas::WHITE_SIZE);
        for (int y = 0; y < corner.Height(); ++y) {
            for (int x = 0; x < Atlas::WHITE_SIZE; ++x) corner.At(x, y) = {255, 255, 255, 255};
        }
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, 0, corner.Width(), corner.Height(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        corner.Data());
    }
    // Set last, because the copy and the corner test above need the old values.
    m_pageCount = pageCount;
    m_height = height;
}

} // namespace Engine
