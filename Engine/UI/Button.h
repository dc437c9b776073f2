#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Binding.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

/// A bare click area, with no look or sound of its own.
class Button final : public Behaviour, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;

private:
    std::vector<Binding> m_OnClick;
};

} // namespace Engine
