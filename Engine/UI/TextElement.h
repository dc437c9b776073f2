#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// In reading order: three across, three down.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Shows a text with the tags of `Markup` in its object's rectangle, wrapped and shrunk to fit. The text is shaped when
/// it is first needed after a change, so setting it is cheap, and a row that is out of view costs nothing.
class TextElement : public Graphic {
public:
    static void Describe(Fields<TextElement>& fields);

    const std::string& Text() const { return m_Markup; }
    void SetText(std::string_view markup);
    void SetFont(const Font& font);
    float PointSize() const { return m_PointSize; }
    void SetPointSize(float size) { m_PointSize = size; }
    void SetBold(bool isBold);
    void SetWraps(bool wraps) { m_Wraps = wraps; }
    void SetAlignment(TextAlignment alignment) { m_Alignment = alignment; }
    /// Without tags, every character is shown as it stands.
    void SetAllowsTags(bool allowsTags);
    /// `<sprite name="NAME">` shows the sprite of that name in this folder of the art.
    void SetIconFolder(std::string_view folder);

    /// What a player reads: no tags, and each inline picture as its name in angle brackets.
    std::string PlainText() const;
    /// It lies inside its rectangle, and no glyph or picture is missing.
    bool Fits() const;
    /// Arranged for the present rectangle.
    const TextLayout& Arranged() const;

    Vec2 PreferredSize(float maxWidth) override;
    void Draw(Batcher& batcher, Color tint) override;

private:
    template <class Member, class Value>
    void Change(Member& member, const Value& value) {
        if (member == value) return;
        member = value;
        Reshape();
    }

    TextBox BoxOf(Vec2 size) const;
    TextLayout& Shaped() const;
    void Reshape() { m_isShaped = false; }
    void DrawGlyphs(Batcher& batcher, Color tint, bool isShadow) const;

    /// Shaped anew in place, so that a counter's new text reuses the old one's capacity.
    mutable TextLayout m_layout;
    mutable bool m_isShaped = false;
    mutable std::string m_iconName;
    /// One for each span of the layout.
    mutable std::vector<Sprite> m_icons;
    mutable std::optional<TextBox> m_arrangedBox;
    /// The last answer of `PreferredSize`, which layouts ask for in every frame.
    mutable std::optional<std::pair<TextBox, Vec2>> m_measured;

    std::string m_Markup;
    Font m_Font;
    std::string m_IconFolder = "Icons";
    float m_PointSize = 48;
    /// How far the text may shrink to fit; 1 keeps its size.
    float m_MinScale = 0.6f;
    float m_LineSpacing = 1;
    TextAlignment m_Alignment = TextAlignment::Center;
    bool m_IsBold = false;
    bool m_Wraps = true;
    bool m_AllowsTags = true;
    /// Sets the text off from a busy background. None while transparent.
    Color m_Shadow{0, 0, 0, 0};
};

} // namespace Engine
