#pragma once

#include "Scripts/Game/UI/Text/CustomText.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/ProgressBarBase.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A bar with a label and a reading. In timeout mode it counts game time round and round by itself, and shows a steady
/// animation instead when a round is too short to follow.
class ProgressBarControl final : public ORM::ProgressBarBase {
public:
    static void Describe(Engine::Fields<ProgressBarControl>& fields);

    float Value() const override { return m_Value; }
    /// Limited to the maximum, so set that first.
    void SetValue(float value) override;
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float maxValue);
    /// The reading becomes "MAX".
    void SetMaxed(bool isMax);

    /// The reading stands in the middle, and there is no label.
    bool IsCentered() const { return m_IsCentered; }
    void SetIsCentered(bool isCentered);
    bool IsTimeout() const { return m_IsTimeout; }
    void SetIsTimeout(bool isTimeout);
    float TimeoutTolerance() const { return m_TimeoutTolerance; }

    const Engine::LocalizedText& Label() const { return m_Label; }
    void SetLabel(Engine::LocalizedText label);
    /// These fill the label's placeholders.
    void SetValue(std::string_view placeholder, const auto& value) { m_LabelRef->SetValue(placeholder, value); }
    void SetValues(std::initializer_list<CustomText::Value> values) { m_LabelRef->SetValues(values); }

    UISignal<float> OnValueChanged;
    /// The value has reached the maximum from below.
    UISignal<float> OnValueMaxed;

private:
    void OnCreate() override;
    void OnStart() override { UpdateProgressBar(); }
    void OnFrame() override;

    void UpdateProgressBar();
    void UpdateLayout();
    void ShowAnimation(bool isShown, float fadeSeconds);
    bool IsAnimationDue() const { return m_IsTimeout && m_MaxValue < m_TimeoutTolerance; }
    float Ratio() const;
    std::string Reading() const;

    bool m_IsProgressAnimation = false;
    bool m_isMax = false;

    Engine::Ref<Engine::Transform> m_ProgressWrapper;
    /// A child of the wrapper. It and the animation each have a canvas group.
    Engine::Ref<Engine::Transform> m_ProgressBar;
    Engine::Ref<Engine::Transform> m_ProgressAnimation;
    Engine::Ref<Engine::TextElement> m_ValueRef;
    Engine::Ref<CustomText> m_LabelRef;
    Engine::LocalizedText m_Label;
    float m_Value = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_IsCentered = false;
    bool m_IsTimeout = false;
    float m_TimeoutTolerance = 1.0f;
    bool m_ShowAsPercentage = false;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
