#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A colour as it is stored: eight bits a channel, already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Decodes the bytes of a PNG file. Throws a `DataError` that starts with `name` if they are no PNG. Safe on any
    /// thread.
    static Bitmap DecodePng(std::string_view bytes, std::string_view name);
    /// The same for a file, which may be missing too.
    static Bitmap LoadPng(const std::filesystem::path& file);
    /// White, as opaque as each byte says: the form in which glyphs come. `pitch` is the bytes from row to row.
    static Bitmap FromCoverage(const std::uint8_t* coverage, int width, int height, int pitch);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return m_pixels[Index(x, y)]; }
    std::span<Pixel> Row(int y) { return {&At(0, y), static_cast<std::size_t>(m_width)}; }
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }

    /// Half as wide and high (rounded up), each pixel the mean of four.
    Bitmap Halved() const;
    /// One pixel larger on every side, the edge repeated.
    Bitmap Extruded() const;
    /// The bytes of an opaque PNG file.
    std::string EncodePng() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace Engine
