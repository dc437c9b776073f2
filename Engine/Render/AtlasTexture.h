#pragma once

namespace Engine {

/// The atlas on the graphics device: one array texture, so that a draw call can read every page.
class AtlasTexture {
public:
    /// The texture unit that it keeps to itself.
    static constexpr int UNIT = 2;

    AtlasTexture() = default;
    ~AtlasTexture();
    AtlasTexture(const AtlasTexture&) = delete;
    AtlasTexture& operator=(const AtlasTexture&) = delete;

    /// Fetches what has been added to the atlas since the last call.
    void Update();

private:
    void Grow(int pageCount);

    unsigned m_texture = 0;
    int m_pageCount = 0;
};

} // namespace Engine
