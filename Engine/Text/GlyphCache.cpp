/*
 * Keeps one picture for each face, glyph and raster size. Callers round their size with RasterSize
 * and pass the result to Get, which has Draw rasterize the glyph and add it to the atlas when the
 * key is new. Bounds are in em, so one picture can be shown at any nearby size.
 */
#include "Engine/Text/GlyphCache.h"

#include <bit>
#include <cmath>
#include <unordered_map>

#include "Engine/Text/FontFace.h"

namespace Engine {
namespace {

constexpr float SMALLEST_SIZE = 8;
constexpr float LARGEST_SIZE = 256;
/// Below this size glyphs are drawn twice as wide, which keeps them crisp between whole pixels.
constexpr int OVERSAMPLED_BELOW = 40;

GlyphImage Draw(const FontFace& face, std::uint32_t glyph, int size) {
    const int across = size < OVERSAMPLED_BELOW ? 2 : 1;
    const FontFace::Coverage ink = face.Rasterize(glyph, size * across, size);
    if (ink.Pixels.empty()) return {};

    // A clear margin lets the edges fade out when the picture is sampled between pixels.
    Bitmap picture(ink.Width + 2 * across, ink.Height + 2);
    auto coverage = ink.Pixels.begin();
    for (int y = 0; y < ink.Height; ++y) {
        for (int x = 0; x < ink.Width; ++x, ++coverage) {
            picture.At(x + across, y + 1) = {*coverage, *coverage, *coverage, *coverage};
        }
    }
    const Vec2 em(size * across, size);
    // The lower left corner of the margin, in pixels from the pen. Dividing by `em` also undoes
    // the doubled width.
    const Vec2 bottomLeft(ink.Left - across, ink.Top - ink.Height - 1);
    return {Atlas::Add(picture), Rect::FromSize(bottomLeft / em, Vec2(picture.Width(), picture.Height()) / em)};
}

} // namespace

int GlyphCache::RasterSize(float pixelsPerEm) {
    const float wanted = pixelsPerEm > SMALLEST_SIZE ? std::min(pixelsPerEm, LARGEST_SIZE) : SMALLEST_SIZE;
    const auto size = static_cast<unsigned>(std::lround(wanted));
    // Above 32 a step is a quarter of the power of two below: 45 has steps of 8 and becomes 48,
    // 100 has steps of 16 and becomes 112.
    const unsigned step = size <= 32 ? 1 : std::bit_floor(size) / 4;
    return static_cast<int>((size + step - 1) / step * step);
}

const GlyphImage& GlyphCache::Get(const FontFace& face, std::uint32_t glyph, int rasterSize) {
    static std::unordered_map<const FontFace*, std::unordered_map<std::uint64_t, GlyphImage>> images;
    const std::uint64_t key = static_cast<std::uint64_t>(rasterSize) << 32 | glyph;
    const auto [image, isNew] = images[&face].try_emplace(key);
    // Glyphs without ink are stored too, so they are not rasterized again.
    if (isNew) image->second = Draw(face, glyph, rasterSize);
    return image->second;
}

} // namespace Engine
