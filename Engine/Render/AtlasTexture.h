#pragma once

#include "Engine/Math/Vec2.h"

namespace Engine {

/// The atlas on the graphics device: one array texture, so that a draw call can read every page. Its pages are only
/// as tall as the filled part of the fullest one, so a game that needs little of a page pays for little.
class AtlasTexture {
public:
    /// The texture unit that it keeps to itself.
    static constexpr int UNIT = 2;

    AtlasTexture() = default;
    ~AtlasTexture();
    AtlasTexture(const AtlasTexture&) = delete;
    AtlasTexture& operator=(const AtlasTexture&) = delete;

    /// Fetches what has been added to the atlas since the last call. True if there was any.
    bool Update();
    /// Turns the atlas's texture coordinates, which count in whole pages, into those of the texture.
    Vec2 Scale() const;

private:
    void Grow(int pageCount, int height);

    unsigned m_texture = 0;
    int m_pageCount = 0;
    int m_height = 0;
};

} // namespace Engine
