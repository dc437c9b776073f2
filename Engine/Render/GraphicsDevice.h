#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "Engine/Render/AtlasTexture.h"
#include "Engine/Render/Batcher.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// Turns a batcher's frame into pixels with OpenGL ES 3. The context must be current for as long as it lives.
///
/// Without a graphics card every pixel is paid for on the processor, so shaded fills and the blur are worked out on
/// small textures and stretched.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    std::string Name() const;

    /// Returns the number of draw calls.
    int Render(const Batcher& frame);
    void WaitUntilDrawn() const;
    /// The frame last rendered.
    Bitmap ReadPixels() const;
    /// Whether the last frame brought pictures that had not been drawn before, and with them the garbage of decoding.
    bool HasNewPictures() const { return m_hasNewPictures; }

private:
    using Batches = std::span<const Batcher::Batch>;

    void Shade(const Material& material);
    void Blur(Batches world);
    void Draw(Batches batches);
    void DrawTriangles(const Batcher::Batch& batch, const Shader& shader);
    void Fill();

    Shader m_picture{"Batch", "Picture"};
    Shader m_plain{"Batch", "Plain"};
    Shader m_backdrop{"Batch", "Backdrop"};
    Shader m_plainBackdrop{"Batch", "PlainBackdrop"};
    Shader m_copy{"Fill", "Copy"};
    Shader m_blur{"Fill", "Blur"};
    std::map<std::string, Shader> m_materialShaders;
    AtlasTexture m_atlas;
    std::optional<Texture> m_shaded;
    /// The world in small, and two of half that size between which the blur goes to and fro.
    std::deque<Texture> m_blurSteps;
    glm::ivec2 m_screenSize{};
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    int m_drawCalls = 0;
    bool m_hasNewPictures = false;
};

} // namespace Engine
