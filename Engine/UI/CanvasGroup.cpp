/*
 * Folds a group's settings into what its object and those below inherit: alphas multiply, so two
 * nested groups at 0.5 give 0.25, and a flag once false stays false.
 */
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

ENGINE_BEHAVIOUR(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("m_Alpha", &CanvasGroup::m_Alpha);
    fields.Add("m_IsInteractable", &CanvasGroup::m_IsInteractable);
    fields.Add("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
}

void CanvasGroup::Apply(Inherited& inherited) const {
    inherited.Alpha *= m_Alpha;
    inherited.IsInteractable &= m_IsInteractable;
    inherited.BlocksRaycasts &= m_BlocksRaycasts;
}

} // namespace Engine
