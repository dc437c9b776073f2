/*
 * Turns a value and a maximum into a bar width and a reading. Most setters store their field and
 * then call UpdateProgressBar, which also decides between the bar and the steady animation. In
 * timeout mode OnFrame feeds SetValue with the passing time, so the signals fire there just as
 * they do for a value set from outside.
 */
#include "Scripts/Game/UI/Controls/ProgressBarControl.h"

#include "Engine/Tween/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ProgressBarControl);

void ProgressBarControl::Describe(Engine::Fields<ProgressBarControl>& fields) {
    fields.Add("m_ProgressWrapper", &ProgressBarControl::m_ProgressWrapper);
    fields.Add("m_ProgressBar", &ProgressBarControl::m_ProgressBar);
    fields.Add("m_ProgressAnimation", &ProgressBarControl::m_ProgressAnimation);
    fields.Add("m_ValueRef", &ProgressBarControl::m_ValueRef);
    fields.Add("m_LabelRef", &ProgressBarControl::m_LabelRef);
    fields.Add("m_Label", &ProgressBarControl::m_Label);
    fields.Add("m_Value", &ProgressBarControl::m_Value);
    fields.Add("m_MaxValue", &ProgressBarControl::m_MaxValue);
    fields.Add("m_IsCentered", &ProgressBarControl::m_IsCentered);
    fields.Add("m_IsTimeout", &ProgressBarControl::m_IsTimeout);
    fields.Add("m_TimeoutTolerance", &ProgressBarControl::m_TimeoutTolerance);
    fields.Add("m_ShowAsPercentage", &ProgressBarControl::m_ShowAsPercentage);
    fields.Add("OnValueChanged", &ProgressBarControl::OnValueChanged);
    fields.Add("OnValueMaxed", &ProgressBarControl::OnValueMaxed);
}

void ProgressBarControl::SetValue(float value) {
    if (value == m_Value) return;
    const float previous = std::exchange(m_Value, std::min(value, m_MaxValue));
    UpdateProgressBar();
    OnValueChanged.Invoke(this, m_Value);
    // Raised on arrival only: a bar already at 3 of 3 that is set to 5 stays at 3 and doesn't
    // report the maximum again.
    if (m_Value == m_MaxValue && previous < m_MaxValue) OnValueMaxed.Invoke(this, m_Value);
}

void ProgressBarControl::SetMaxValue(float maxValue) {
    // The current value is not limited anew and no signal is raised. If it now exceeds the
    // maximum, Ratio still keeps the bar at full width.
    m_MaxValue = maxValue;
    UpdateProgressBar();
}

void ProgressBarControl::SetMaxed(bool isMax) {
    m_isMax = isMax;
    UpdateProgressBar();
}

void ProgressBarControl::SetIsCentered(bool isCentered) {
    m_IsCentered = isCentered;
    UpdateLayout();
    UpdateProgressBar();
}

void ProgressBarControl::SetIsTimeout(bool isTimeout) {
    m_IsTimeout = isTimeout;
    UpdateLayout();
    UpdateProgressBar();
}

void ProgressBarControl::SetLabel(Engine::LocalizedText label) {
    m_Label = std::move(label);
    m_LabelRef->SetText(m_Label);
    UpdateLayout();
}

void ProgressBarControl::OnCreate() {
    // The starting look is set without a fade. This call sets both alphas even when no animation
    // is due.
    ShowAnimation(IsAnimationDue(), 0.0f);
    if (m_IsTimeout) m_Value = 0.0f;
    // Hands the label from the scene to its text element, and brings the layout up to date with
    // it.
    SetLabel(m_Label);
}

void ProgressBarControl::OnFrame() {
    if (!m_IsTimeout) return;
    // SetValue stops at the maximum, so OnValueMaxed is raised before the next line starts a new
    // round. The excess is dropped: at 1.9 of 2, a frame of 0.25 leads to 2 and then to 0, not to
    // 0.15.
    SetValue(m_Value + Core::TLTime::DeltaTime());
    if (m_Value >= m_MaxValue) SetValue(0.0f);
}

void ProgressBarControl::UpdateProgressBar() {
    // Checked on each update, because a new maximum or a switch of timeout mode can change the
    // answer.
    if (IsAnimationDue() != m_IsProgressAnimation) ShowAnimation(IsAnimationDue(), 0.5f);
    // By anchors, so that the bar keeps its share when a layout resizes the wrapper.
    m_ProgressBar->SetAnchors({0.0f, 0.0f}, {Ratio(), 1.0f});
    // The reading is hidden during the animation, so its text isn't built then.
    if (!m_IsProgressAnimation) m_ValueRef->SetText(Reading());
}

void ProgressBarControl::UpdateLayout() {
    m_ValueRef->SetAlignment(m_IsCentered ? Engine::TextAlignment::Center : Engine::TextAlignment::Right);
    m_LabelRef->GetObject().SetActive(!m_IsCentered && !m_Label.IsEmpty());
}

void ProgressBarControl::ShowAnimation(bool isShown, float fadeSeconds) {
    // The reading is switched only when the mode changes, while the alphas below are applied on
    // every call.
    if (std::exchange(m_IsProgressAnimation, isShown) != isShown) m_ValueRef->GetObject().SetActive(!isShown);
    for (const auto& [part, alpha] :
         {std::pair(m_ProgressAnimation, isShown ? 1.0f : 0.0f), std::pair(m_ProgressBar, isShown ? 0.0f : 1.0f)}) {
        auto& group = part->GetObject().Require<Engine::CanvasGroup>();
        if (fadeSeconds > 0.0f) {
            Engine::Tweens::Fade(group, alpha, fadeSeconds);
        } else {
            group.SetAlpha(alpha);
        }
    }
}

float ProgressBarControl::Ratio() const {
    // A maximum of zero or less gives an empty bar and never a division by zero.
    return m_MaxValue > 0.0f && m_Value > 0.0f ? Engine::Clamp01(m_Value / m_MaxValue) : 0.0f;
}

std::string ProgressBarControl::Reading() const {
    // Comes first, so it wins over the countdown and the percentage.
    if (m_isMax) return "MAX";
    if (m_IsTimeout) {
        // Counts down, with a decimal only in the last second: 1.6 left reads "2 s", and 0.52 left
        // reads "0.5 s".
        const float left = m_MaxValue - m_Value;
        return left < 1.0f ? fmt::format("{:.1f} s", left) : fmt::format("{} s", std::lround(left));
    }
    if (m_ShowAsPercentage) return fmt::format("{} %", std::lround(Ratio() * 100.0f));
    return fmt::format("{} / {}", m_Value, m_MaxValue);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
