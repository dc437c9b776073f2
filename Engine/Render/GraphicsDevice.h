#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

    /// Returns the number of draw calls. Unless forced, a frame that would show the same pixels as the one last drawn
    /// is not drawn, and takes none.
    int Render(const Batcher& frame, bool isForced = false);
    /// Whether the last frame rendered was drawn, rather than found the same as the one before.
    bool HasDrawn() const { return m_hasDrawn; }
    void WaitUntilDrawn() const;
    /// The frame last rendered.
    Bitmap ReadPixels() const;
    /// Whether the last frame brought pictures that had not been drawn before, and with them the garbage of decoding.
    bool HasNewPictures() const { return m_hasNewPictures; }

private:
    using Batches = std::span<const Batcher::Batch>;

    /// How the backdrops of a frame get their picture.
    enum class BlurWork { None, Kept, Redone };

    /// What a frame does besides drawing the batches that show.
    struct Work {
        Batches World;
        BlurWork Blur = BlurWork::None;
        const void* BlurSource = nullptr;
        /// The material that is shaded, if its fill shows or is blurred.
        const Material* Shading = nullptr;
    };

    /// What decides the frame's pixels, to be told apart from the last frame's.
    void Describe(const Batcher& frame, const Work& work);
    void Shade(const Material& material);
    void Blur(Batches world);
    /// Within the parts of the batches that show, or everywhere if there are none.
    void Draw(Batches batches, std::size_t first, bool isScissored);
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
    std::vector<Batcher::Shown> m_shown;
    /// Of this frame and the last drawn one.
    std::vector<std::byte> m_description;
    std::vector<std::byte> m_lastDescription;
    /// Whether the blurred picture is that of the last frame drawn, and of what.
    bool m_isBlurKept = false;
    const void* m_blurSource = nullptr;
    unsigned m_blurRevision = 0;
    int m_drawCalls = 0;
    bool m_hasNewPictures = false;
    bool m_hasDrawn = false;
};

} // namespace Engine
