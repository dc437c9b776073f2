#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One font file. It is mapped into memory when first asked about, so a script that is never shown costs nothing.
/// A file that cannot be read then is reported as damaged, and covers nothing.
class FontFace {
public:
    /// Lengths are in em.
    struct Glyph {
        std::uint32_t Index = 0;
        /// The byte offset of the first character that it shows.
        std::uint32_t Cluster = 0;
        float Advance = 0;
        float OffsetX = 0;
        float OffsetY = 0;
    };

    /// One byte a pixel, top row first. `Left` and `Top` place it relative to the pen, y up.
    struct Coverage {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Pixels;
    };

    /// `file` is an asset, such as "Fonts/DejaVuSans.ttf". `extraWeight` thickens every stroke by that many em, for a
    /// typeface that comes in one weight only.
    FontFace(std::string file, float extraWeight);
    ~FontFace();

    bool Covers(char32_t codePoint) const;
    /// In em.
    float AdvanceOf(char32_t codePoint) const;
    /// The glyphs of `text[begin, end)`, written over `glyphs`. With `isSpaced` there is one for each character, and
    /// no kerning.
    void Shape(std::string_view text, std::size_t begin, std::size_t end, bool isSpaced,
               std::vector<Glyph>& glyphs) const;
    /// Draws a glyph with that many pixels to the em, across and up.
    Coverage Rasterize(std::uint32_t glyph, int emWidth, int emHeight) const;

private:
    struct Handles;
    /// Null if the file cannot be read.
    const Handles* Open() const;

    std::string m_file;
    float m_extraWeight;
    mutable std::unique_ptr<Handles> m_handles;
    mutable bool m_isDamaged = false;
};

} // namespace Engine
