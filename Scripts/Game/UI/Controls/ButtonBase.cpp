/*
 * Runs a button's click and keeps its outline in step with IsDisabled. Changing the flag fades the
 * outline, while start and enable set it at once. A tap on a disabled button gets at most a sound
 * and never reaches the handlers or the click count.
 */
#include "Scripts/Game/UI/Controls/ButtonBase.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Effects/FeedbackHelper.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void ButtonBase::Describe(Engine::Fields<ButtonBase>& fields) {
    fields.Add("m_Background", &ButtonBase::m_Background);
    fields.Add("m_Outline", &ButtonBase::m_Outline);
    fields.Add("m_TextRef", &ButtonBase::m_TextRef);
    fields.Add("m_Text", &ButtonBase::m_Text);
    fields.Add("m_IsDisabled", &ButtonBase::m_IsDisabled);
    fields.Add("OnClick", &ButtonBase::OnClick);
}

void ButtonBase::SetIsDisabled(bool isDisabled) {
    m_IsDisabled = isDisabled;
    UpdateButtonColor(true);
}

void ButtonBase::SetText(Engine::LocalizedText text) {
    m_Text = std::move(text);
    m_TextRef->SetText(m_Text);
}

void ButtonBase::UpdateButtonColor(bool animate) {
    // Balances change every frame, and a fade that kept starting over would never arrive.
    const bool hasChanged = std::exchange(m_looksDisabled, IsDisabled()) != IsDisabled();
    // Without an outline only the remembered state is updated. An unanimated call goes on even if
    // nothing has changed, so that it can cut short a fade under way.
    if (!m_Outline || (animate && !hasChanged)) return;

    auto& outline = m_Outline->GetObject().Require<Engine::CanvasGroup>();
    const float alpha = m_looksDisabled ? DISABLED_ALPHA : 1.0f;
    Engine::Tweens::Stop(outline);
    if (animate) {
        Engine::Tweens::Fade(outline, alpha, FADE_SECONDS);
    } else {
        outline.SetAlpha(alpha);
    }
}

void ButtonBase::OnPointerClick(const Engine::PointerEvent&) {
    if (IsDisabled()) {
        if (const auto sound = RefusalSound()) PlaySound(*sound);
        return;
    }
    // The handlers run before the feedback, so one that disables the button does not take away the
    // press effect or the sound of this click.
    OnClick.Invoke(this, EventArgs{});
    FeedbackHelper::SuccessButton(GetTransform());
    if (const auto sound = ClickSound()) PlaySound(*sound);
    CountActionClick();
}

void ButtonBase::OnStart() {
    // An empty text leaves the label as the scene has it.
    if (!m_Text.IsEmpty()) m_TextRef->SetText(m_Text);
    UpdateButtonColor(false);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
