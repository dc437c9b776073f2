#pragma once

#include <string>
#include <string_view>

namespace Engine {

class FontFace;

/// One of the fonts of Assets/Fonts.json, or none: a list of typefaces, each of which fills the gaps of those before
/// it. Cheap to copy. No font draws as the default one.
class Font {
public:
    Font() = default;
    /// Throws if there is no such font. The empty name is no font.
    explicit Font(std::string_view name);
    static Font FromText(std::string_view name) { return Font(name); }
    const std::string& ToText() const { return m_name; }

    /// The first typeface that has the character; if none has, the last one, which shows a box.
    const FontFace& FaceFor(char32_t codePoint, bool isBold) const;

    explicit operator bool() const { return m_typefaces != nullptr; }
    bool operator==(const Font&) const = default;

private:
    struct Typefaces;
    struct Library;

    std::string m_name;
    const Typefaces* m_typefaces = nullptr;
};

} // namespace Engine
