/*
 * Resolves a font's name to two lists of faces, regular and bold, and picks the face for a
 * character from them. The Library checks the whole of Fonts.json when it is built, so a wrong
 * reference between its entries throws there and not while text is drawn. A Font holds only its
 * name and a pointer into the Library's map, so the Library must outlive it.
 */
#include "Engine/Text/Font.h"

#include <map>
#include <vector>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Data/Fields.h"
#include "Engine/Text/FontFace.h"

namespace Engine {
namespace {

constexpr std::string_view FONTS_FILE = "Fonts.json";

[[noreturn]] void Refuse(std::string_view problem) { throw DataError(fmt::format("{}: {}", FONTS_FILE, problem)); }

struct FaceEntry {
    static void Describe(Fields<FaceEntry>& fields) {
        fields.Add("file", &FaceEntry::File);
        fields.Add("extraWeight", &FaceEntry::ExtraWeight);
    }

    std::string File;
    float ExtraWeight = 0;
};

struct FontsFile {
    static void Describe(Fields<FontsFile>& fields) {
        fields.Add("typefaces", &FontsFile::Typefaces);
        fields.Add("default", &FontsFile::Default);
        fields.Add("fonts", &FontsFile::Fonts);
    }

    /// By name, then by weight.
    std::map<std::string, std::map<std::string, FaceEntry>> Typefaces;
    std::string Default;
    std::map<std::string, std::vector<std::string>> Fonts;
};

} // namespace

// The faces in order of preference. Both lists hold the same typefaces at the same places.
struct Font::Typefaces {
    std::vector<const FontFace*> Regular;
    std::vector<const FontFace*> Bold;
};

struct Font::Library {
    Library() {
        const auto file = Assets::Load<FontsFile>(FONTS_FILE);
        const auto faceOf = [&](const std::string& typeface, const std::string& weight) {
            const auto weights = file.Typefaces.find(typeface);
            if (weights == file.Typefaces.end()) Refuse(fmt::format("there is no typeface '{}'", typeface));
            const auto entry = weights->second.find(weight);
            if (entry == weights->second.end())
                Refuse(fmt::format("the typeface '{}' has no {} face", typeface, weight));
            const auto& [name, extraWeight] = entry->second;
            // Entries with the same file and extra weight share one FontFace, which is opened once
            // for all of them. Map nodes do not move, so the pointer holds while more faces are
            // added.
            return &Faces.try_emplace({name, extraWeight}, "Fonts/" + name, extraWeight).first->second;
        };
        for (const auto& [name, typefaces] : file.Fonts) {
            // FaceFor falls back on the last face, so a list may not be empty.
            if (typefaces.empty()) Refuse(fmt::format("the font '{}' has no typeface", name));
            for (const std::string& typeface : typefaces) {
                Fonts[name].Regular.push_back(faceOf(typeface, "regular"));
                Fonts[name].Bold.push_back(faceOf(typeface, "bold"));
            }
        }
        const auto fallback = Fonts.find(file.Default);
        if (fallback == Fonts.end()) Refuse(fmt::format("there is no font '{}' to be the default", file.Default));
        Default = &fallback->second;
    }

    std::map<std::pair<std::string, float>, FontFace> Faces;
    std::map<std::string, Typefaces> Fonts;
    const Typefaces* Default = nullptr;
};

Font::Font(std::string_view name) : m_name(name) {
    // Leaves the pointer null, which makes this equal to a default-constructed Font.
    if (name.empty()) return;
    const auto& fonts = Immortal<Library>().Fonts;
    const auto font = fonts.find(m_name);
    if (font == fonts.end()) throw ArgumentError(fmt::format("there is no font '{}'", name));
    m_typefaces = &font->second;
}

const FontFace& Font::FaceFor(char32_t codePoint, bool isBold) const {
    const Typefaces& typefaces = m_typefaces ? *m_typefaces : *Immortal<Library>().Default;
    const std::vector<const FontFace*>& faces = isBold ? typefaces.Bold : typefaces.Regular;
    // Asking a face opens its file, so a later one is opened only for a character that those
    // before it lack. With faces A, B and C, a character found in B never touches C.
    for (const FontFace* face : faces) {
        if (face->Covers(codePoint)) return *face;
    }
    return *faces.back();
}

} // namespace Engine
