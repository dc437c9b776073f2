#pragma once

#include "Engine/UI/Inherited.h"

namespace Engine {

/// Fades its object and all below it together, and decides whether they take touches. At alpha 0 they take none.
class CanvasGroup final : public Influence {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// When not, touches still stop here but nothing answers them.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    /// When not, touches pass through to what lies behind.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    void SetTakesInput(bool takesInput) { m_IsInteractable = m_BlocksRaycasts = takesInput; }

    void Apply(Inherited& inherited) const override;

private:
    float m_Alpha = 1.0f;
    bool m_IsInteractable = true;
    bool m_BlocksRaycasts = true;
};

} // namespace Engine
