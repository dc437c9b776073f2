/*
 * Runs a two-sided switch: a ToggleItem passes its fixed side to ToggleInternal on a click, and
 * the control stores the value, signals it and fades the backgrounds. The disabled flag is checked
 * only in ToggleInternal, so SetValue and Toggle work on a disabled switch too.
 */
#include "Scripts/Game/UI/Controls/ToggleControl.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Effects/FeedbackHelper.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Controls/ButtonBase.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Engine::Tweens;

ENGINE_BEHAVIOUR(ToggleControl);
ENGINE_BEHAVIOUR(ToggleItem);

void ToggleControl::Describe(Engine::Fields<ToggleControl>& fields) {
    fields.Add("m_BackgroundOn", &ToggleControl::m_BackgroundOn);
    fields.Add("m_BackgroundOff", &ToggleControl::m_BackgroundOff);
    fields.Add("m_IconOn", &ToggleControl::m_IconOn);
    fields.Add("m_IconOff", &ToggleControl::m_IconOff);
    fields.Add("m_Outline", &ToggleControl::m_Outline);
    fields.Add("m_IsDisabled", &ToggleControl::m_IsDisabled);
    fields.Add("OnChange", &ToggleControl::OnChange);
    fields.Action("Toggle", &ToggleControl::Toggle);
}

void ToggleControl::SetValue(bool value) {
    // The new value is in place before OnChange fires, so handlers that read Value() see it. The
    // value starts as true, so setting true on a fresh control signals nothing.
    if (std::exchange(m_value, value) == value) return;
    OnChange.Invoke(this, value);
    UpdateDisplay();
}

void ToggleControl::SetIsDisabled(bool isDisabled) {
    m_IsDisabled = isDisabled;
    UpdateDisplay();
}

bool ToggleControl::ToggleInternal(bool isOn) {
    if (!m_IsDisabled) SetValue(isOn);
    return m_value;
}

void ToggleControl::UpdateDisplay() {
    constexpr float SWITCH_SECONDS = 0.2f;
    // The two backgrounds fade in opposite directions: for true, the on side goes to 1 while the
    // off side goes to 0.
    Tweens::Fade(*m_BackgroundOn, m_value ? 1.0f : 0.0f, SWITCH_SECONDS);
    Tweens::Fade(*m_BackgroundOff, m_value ? 0.0f : 1.0f, SWITCH_SECONDS);
    Tweens::Fade(*m_Outline, m_IsDisabled ? ButtonBase::DISABLED_ALPHA : 1.0f, ButtonBase::FADE_SECONDS);
}

void ToggleItem::Describe(Engine::Fields<ToggleItem>& fields) {
    fields.Add("m_ToggleControl", &ToggleItem::m_ToggleControl);
    fields.Add("m_IsOn", &ToggleItem::m_IsOn);
}

void ToggleItem::OnPointerClick(const Engine::PointerEvent&) {
    // Compared before ToggleInternal runs, since afterwards the two would normally match and the
    // feedback would never play. A click on the side already chosen stays silent but is still
    // counted.
    if (m_IsOn != m_ToggleControl->Value()) {
        FeedbackHelper::SuccessButton(GetTransform());
        PlaySound(SoundName::UI_BasicClick);
    }
    m_ToggleControl->ToggleInternal(m_IsOn);
    CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
