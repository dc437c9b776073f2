/*
 * Passes a click first to the listeners of OnClick, then to the bindings in m_OnClick.
 */
#include "Engine/UI/Button.h"

namespace Engine {

ENGINE_BEHAVIOUR(Button);

void Button::Describe(Fields<Button>& fields) { fields.Add("m_OnClick", &Button::m_OnClick); }

void Button::OnPointerClick(const PointerEvent&) {
    OnClick.Invoke();
    for (const Binding& binding : m_OnClick) binding.Invoke();
}

} // namespace Engine
