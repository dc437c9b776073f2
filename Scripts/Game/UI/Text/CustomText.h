#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Engine/Localization/LocalizedText.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/TextElement.h"
#include "Scripts/Core/Enums/Theme.h"
#include "Scripts/Game/UI/Text/FontColor.h"
#include "Scripts/Game/UI/Text/FontSize.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The text of every screen: an entry of a string table with its placeholders filled in and its icon tags turned into
/// pictures, in the font of the selected language and the theme's colour for its role.
///
/// Values may hold tags too. Pass text from outside the game through `Engine::Literal`.
class CustomText final : public Engine::TextElement {
public:
    /// A placeholder's name and the text for it, made from anything that fmt prints. Text is only referred to, so
    /// that a counter's new amount is not copied on its way in.
    class Value {
    public:
        template <class T>
        Value(std::string_view placeholder, const T& value) : Placeholder(placeholder) {
            if constexpr (std::is_convertible_v<const T&, std::string_view>) {
                Text = value;
            } else {
                m_printed = fmt::to_string(value);
                Text = m_printed;
            }
        }
        Value(const Value&) = delete;
        Value& operator=(const Value&) = delete;
        ~Value() = default;

        std::string_view Placeholder;
        std::string_view Text;

    private:
        std::string m_printed;
    };

    static void Describe(Engine::Fields<CustomText>& fields);

    const Engine::LocalizedText& Text() const { return m_Text; }
    /// The values set so far carry over to the new text.
    void SetText(Engine::LocalizedText text);

    template <class T>
    void SetValue(std::string_view placeholder, const T& value) {
        SetValues({{placeholder, value}});
    }
    void SetValues(std::initializer_list<Value> values);
    /// Throws for a placeholder that was never set.
    const std::string& operator[](const std::string& placeholder) const { return m_Values.at(placeholder); }

    /// The font store's font and icons have been applied.
    bool IsInitialized() const { return m_isInitialized; }
    UI::FontSize FontSize() const { return m_FontSize; }
    UI::FontColor FontColor() const { return m_FontColor; }
    void SetFontColor(UI::FontColor role);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnFieldsRead();
    void UpdateLanguage();
    void UpdateValues();
    void UpdateText();
    void UpdateFont();
    void UpdateTheme();

    bool m_isInitialized = false;
    std::map<std::string, std::string> m_Values;
    /// The resolved text, kept for its capacity.
    std::string m_resolved;
    Core::Theme m_theme = Core::Theme::None;
    Engine::Tween m_ColorTween;

    Engine::LocalizedText m_Text;
    /// With `None` the element's own point size holds.
    UI::FontSize m_FontSize = UI::FontSize::Default;
    UI::FontColor m_FontColor = UI::FontColor::Default;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
