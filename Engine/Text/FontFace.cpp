/*
 * Answers questions about one font file with two libraries over the same bytes: HarfBuzz finds
 * glyphs, measures and shapes, and FreeType draws outlines. Both number glyphs as the file does,
 * so an index from Shape can go straight to Rasterize. Each query goes through Open, which fills
 * m_handles on first use. The shaping buffer and FreeType's glyph slot are reused from call to
 * call without a lock, so a face serves one thread at a time.
 */
#include "Engine/Text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <algorithm>
#include <iterator>

#include <hb.h>

#include "Engine/Assets/Assets.h"

namespace Engine {
namespace {

// The deleter is a type without state, so the pointer is no larger than a plain one. It is not
// called for null.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Release(handle); })>;

constexpr hb_feature_t Without(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Ligatures are always off, so that a caret can stand between any two letters.
constexpr hb_feature_t FEATURES[] = {Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('k', 'e', 'r', 'n'))};

} // namespace

// The order of the members matters, since they are destroyed from the last to the first:
// FT_Done_FreeType also frees the library's faces, so Outlines must go before Library, and
// FreeType reads the file's bytes in place, so File must outlast both.
struct FontFace::Handles {
    // HarfBuzz's default scale is the font's own units: with 2048 units to the em, a length of
    // 1024 is 0.5.
    float ToEm(hb_position_t length) const { return static_cast<float>(length) / Outlines->units_per_EM; }

    Owned<hb_blob_t, hb_blob_destroy> File;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
};

FontFace::FontFace(std::string file, float extraWeight) : m_file(std::move(file)), m_extraWeight(extraWeight) {}

FontFace::~FontFace() = default;

const FontFace::Handles* FontFace::Open() const {
    // A damaged file is not tried again, so it is reported once.
    if (m_handles || m_isDamaged) return m_handles.get();
    auto handles = std::make_unique<Handles>();
    handles->File.reset(hb_blob_create_from_file(Assets::Locate(m_file).c_str()));
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->File.get(), &size));

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    if (FT_Init_FreeType(&library) == 0) FT_New_Memory_Face(library, bytes, size, 0, &outlines);
    // Owned before the check, so that the library is released even if the face could not be made.
    handles->Library.reset(library);
    handles->Outlines.reset(outlines);
    if (!outlines) {
        m_isDamaged = true;
        Assets::ReportDamaged(m_file + ": not a readable font");
        return nullptr;
    }

    // May go at the end of the function, as the shaper holds its own reference.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(handles->File.get(), 0));
    handles->Shaper.reset(hb_font_create(face.get()));
    m_handles = std::move(handles);
    return m_handles.get();
}

bool FontFace::Covers(char32_t codePoint) const {
    const Handles* handles = Open();
    hb_codepoint_t glyph = 0;
    return handles && hb_font_get_nominal_glyph(handles->Shaper.get(), codePoint, &glyph);
}

float FontFace::AdvanceOf(char32_t codePoint) const {
    const Handles* handles = Open();
    if (!handles) return 0;
    hb_codepoint_t glyph = 0;
    // A character that the font lacks leaves glyph 0, so the advance is that of the box drawn for
    // it.
    hb_font_get_nominal_glyph(handles->Shaper.get(), codePoint, &glyph);
    return handles->ToEm(hb_font_get_glyph_h_advance(handles->Shaper.get(), glyph));
}

void FontFace::Shape(std::string_view text, std::size_t begin, std::size_t end, bool isSpaced,
                     std::vector<Glyph>& glyphs) const {
    glyphs.clear();
    const Handles* handles = Open();
    if (!handles) return;
    hb_buffer_t* buffer = handles->Buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text is given along with the range, so that letters just outside it can still
    // affect the shaping, and clusters count bytes from the start of the text, not from `begin`.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Only the script is left to guess, as the direction and language are already set.
    hb_buffer_guess_segment_properties(buffer);
    // The count picks how much of FEATURES applies: the first entry turns off ligatures, the
    // second kerning.
    hb_shape(handles->Shaper.get(), buffer, FEATURES, isSpaced ? 2 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    glyphs.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, handles->ToEm(positions[i].x_advance),
                     handles->ToEm(positions[i].x_offset), handles->ToEm(positions[i].y_offset)};
    }
}

FontFace::Coverage FontFace::Rasterize(std::uint32_t glyph, int emWidth, int emHeight) const {
    const Handles* handles = Open();
    if (!handles) return {};
    const FT_Face face = handles->Outlines.get();
    // Set for every glyph, because the one face serves all sizes.
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(emWidth), static_cast<FT_UInt>(emHeight)) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (m_extraWeight > 0) {
        // FreeType measures in 64ths of a pixel: a weight of 0.0625 at 32 pixels to the em gives
        // 128, or two pixels.
        const auto extra = [this](int em) { return static_cast<FT_Pos>(m_extraWeight * static_cast<float>(em) * 64); };
        FT_Outline_EmboldenXY(&slot->outline, extra(emWidth), extra(emHeight));
        // Emboldening grows the outline to the right and up; moving it back by half keeps it
        // centred.
        FT_Outline_Translate(&slot->outline, -extra(emWidth) / 2, -extra(emHeight) / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& drawn = slot->bitmap;
    Coverage coverage{
        slot->bitmap_left, slot->bitmap_top, static_cast<int>(drawn.width), static_cast<int>(drawn.rows), {}};
    coverage.Pixels.reserve(std::size_t{drawn.width} * drawn.rows);
    for (int row = 0; row < coverage.Height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, and are packed tightly
        // here.
        std::copy_n(drawn.buffer + row * drawn.pitch, drawn.width, std::back_inserter(coverage.Pixels));
    }
    return coverage;
}

} // namespace Engine
