/*
 * Builds the shown string from a localized entry and its placeholder values, and keeps font and
 * colour current. New values or a new entry go through UpdateValues, which hands the values to the
 * entry, and then UpdateText, which resolves it and rewrites the tags. A change of locale repeats
 * the text step and picks the font again, while a change of settings touches only the colour.
 */
#include "Scripts/Game/UI/Text/CustomText.h"

#include "Engine/Localization/Localization.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Store/AssetStore.h"
#include "Scripts/Game/Store/FontStore.h"
#include "Scripts/Game/UI/Text/RichTextExtension.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

constexpr float COLOR_FADE_SECONDS = 0.5f;

} // namespace

ENGINE_BEHAVIOUR(CustomText);

void CustomText::Describe(Engine::Fields<CustomText>& fields) {
    fields.Include<TextElement>();
    fields.Add("m_Text", &CustomText::m_Text);
    fields.Add("m_FontSize", &CustomText::m_FontSize);
    fields.Add("m_FontColor", &CustomText::m_FontColor);
    fields.AfterRead(&CustomText::OnFieldsRead);
}

void CustomText::OnFieldsRead() {
    // The enum's number is the point size itself: Label gives 54.
    if (m_FontSize != UI::FontSize::None) SetPointSize(static_cast<float>(m_FontSize));
    UpdateValues();
}

void CustomText::OnEnable() {
    Core::GameStateEvents::OnUpdatedSettings.Subscribe({this, &CustomText::UpdateTheme});
    Engine::Localization::OnLocaleChanged.Subscribe({this, &CustomText::UpdateLanguage});
    // Either signal may have fired while the element was disabled, so both are caught up on here.
    UpdateLanguage();
    UpdateTheme();
}

void CustomText::OnStart() {
    // A second try, for the case that there was no AssetStore yet when OnEnable ran and UpdateFont
    // returned early.
    if (!m_isInitialized) UpdateFont();
}

void CustomText::OnDisable() {
    Core::GameStateEvents::OnUpdatedSettings.Unsubscribe({this, &CustomText::UpdateTheme});
    Engine::Localization::OnLocaleChanged.Unsubscribe({this, &CustomText::UpdateLanguage});
}

void CustomText::SetText(Engine::LocalizedText text) {
    m_Text = std::move(text);
    UpdateValues();
}

void CustomText::SetValues(std::initializer_list<Value> values) {
    bool hasChanged = false;
    for (const Value& value : values) {
        const auto [known, isNew] = m_Values.try_emplace(std::string(value.Placeholder));
        // The test for isNew matters for a new placeholder with an empty text: its fresh entry
        // already equals the value, yet the entry in m_Text has not been told of it. Setting "12"
        // twice, by contrast, resolves the text only once.
        if (!isNew && known->second == value.Text) continue;
        known->second = value.Text;
        hasChanged = true;
    }
    if (hasChanged) UpdateValues();
}

void CustomText::SetFontColor(UI::FontColor role) {
    m_FontColor = role;
    // A running theme fade would otherwise carry on towards the old role's colour.
    m_ColorTween.Stop();
    SetTint(ToColor(role));
}

void CustomText::UpdateLanguage() {
    UpdateText();
    UpdateFont();
}

void CustomText::UpdateValues() {
    for (const auto& [placeholder, value] : m_Values) m_Text.SetVariable(placeholder, value);
    UpdateText();
}

void CustomText::UpdateText() {
    using namespace RichTextExtension;
    if (m_Text.IsEmpty()) {
        TextElement::SetText("Empty");
        return;
    }
    m_Text.Resolve(m_resolved);
    // Tags are replaced after the values are filled in, so tags inside values work too. Moving the
    // string through both calls and back lets it keep its buffer.
    m_resolved = ReplaceLineBreaks(ReplaceIcons(std::move(m_resolved)));
    TextElement::SetText(m_resolved);
}

void CustomText::UpdateFont() {
    if (!AssetStore::Exists()) return;
    FontStore& fonts = AssetStore::Instance()->Font();
    SetFont(fonts[Core::ToLanguage(Engine::Localization::SelectedLocale())]);
    SetIconFolder(fonts.IconFontAsset());
    m_isInitialized = true;
}

void CustomText::UpdateTheme() {
    // Until the game state is initialized the stored theme stands in for the real one, which leads
    // to the branch that sets the colour without a fade.
    const Core::Theme theme = Core::GameState::IsInitialized() ? Core::GameState::Settings().Theme() : m_theme;
    if (theme != m_theme) {
        m_theme = theme;
        m_ColorTween.Stop();
        const Engine::Color color = ToColor(m_FontColor);
        if (Tint() != color) m_ColorTween = Engine::Tweens::Tint(*this, color, COLOR_FADE_SECONDS);
    } else if (!m_ColorTween.IsRunning()) {
        SetTint(ToColor(m_FontColor));
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
