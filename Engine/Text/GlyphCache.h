#pragma once

#include <cstdint>

#include "Engine/Math/Rect.h"
#include "Engine/Render/Atlas.h"

namespace Engine {

class FontFace;

/// A glyph's picture in the atlas.
struct GlyphImage {
    AtlasRegion Region;
    /// Around the pen, in em, y up. Empty for a glyph without ink.
    Rect Bounds;
};

/// Draws each glyph into the atlas the first time that it is shown at some size.
class GlyphCache {
public:
    /// The size to ask for when an em covers that many pixels on screen. There are only a few dozen of them, so that
    /// a text that grows or shrinks does not fill the atlas.
    static int RasterSize(float pixelsPerEm);
    static const GlyphImage& Get(const FontFace& face, std::uint32_t glyph, int rasterSize);
};

} // namespace Engine
