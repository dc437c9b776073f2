/*
 * Turns PNG bytes, PNG files and glyph coverage into pictures with premultiplied alpha, and makes
 * halved, bordered and encoded copies of them. A file is read whole and then takes the same path
 * as bytes in memory, so both fail with the same kind of error. The copying methods leave their
 * source as it was and return a new picture.
 */
#include "Engine/Render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include "Engine/Data/Node.h"
#include "Support/Files.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100. Alpha 255 leaves a channel unchanged.
std::uint8_t Scaled(int channel, int alpha) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); }

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::DecodePng(std::string_view bytes, std::string_view name) {
    // The image library's own reader keeps state of its own, which two threads would share; this one does not.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto fail = [&] { return DataError(fmt::format("{}: not a readable PNG ({})", name, image.message)); };
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) throw fail();

    // Whatever the file holds, libpng converts it to four bytes a pixel in the order of `Pixel`,
    // so it can decode straight into the bitmap.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw fail();
    }
    // PNG stores colours that are not multiplied by alpha, while a `Pixel` must be.
    for (Pixel& p : bitmap.m_pixels) p = {Scaled(p.r, p.a), Scaled(p.g, p.a), Scaled(p.b, p.a), p.a};
    return bitmap;
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Support::Files::Read(file);
    if (!bytes) throw DataError(fmt::format("{}: cannot be read", file.string()));
    return DecodePng(*bytes, file.string());
}

Bitmap Bitmap::FromCoverage(const std::uint8_t* coverage, int width, int height, int pitch) {
    Bitmap bitmap(width, height);
    // Stepping by `pitch` rather than `width` skips any padding at the end of a row.
    for (int y = 0; y < height; ++y, coverage += pitch) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = {coverage[x], coverage[x], coverage[x], coverage[x]};
    }
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int y = 0; y < half.m_height; ++y) {
        // With an odd size the last row or column is paired with itself: a width of 5 gives 3, and
        // for x = 2 both `left` and `right` are 4.
        const int top = y * 2, bottom = std::min(top + 1, m_height - 1);
        for (int x = 0; x < half.m_width; ++x) {
            const int left = x * 2, right = std::min(left + 1, m_width - 1);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum = At(left, top).*channel + At(right, top).*channel + At(left, bottom).*channel +
                                At(right, bottom).*channel;
                // Adding 2 rounds to the nearest. As the colours are premultiplied, transparent
                // pixels add no colour of their own to the mean.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(m_width + 2, m_height + 2);
    for (int y = 0; y < larger.m_height; ++y) {
        // Rows 0 and 1 of the larger picture both copy row 0 of this one, and the last two both
        // copy its last. There must be at least one pixel to repeat.
        const Pixel* source = &At(0, std::clamp(y - 1, 0, m_height - 1));
        const std::span row = larger.Row(y);
        std::copy_n(source, m_width, row.begin() + 1);
        row.front() = source[0];
        row.back() = source[m_width - 1];
    }
    return larger;
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the bitmap's pixels instead of copying them; the cast is for SDL's
    // signature, as the pixels are merely read.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), m_width, m_height, 32,
                                                          m_width * 4, SDL_PIXELFORMAT_RGBA32));
    const Surface opaque(view ? SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);

    std::string bytes;
    // A stream that lives on the stack and appends what it is given to `bytes`. The 0 passed to
    // `IMG_SavePNG_RW` keeps SDL from closing it.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // `opaque` is null if either surface could not be made, so this one test covers both.
    if (!opaque || IMG_SavePNG_RW(opaque.get(), &sink, 0) != 0) {
        throw Exception(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
    }
    return bytes;
}

} // namespace Engine
