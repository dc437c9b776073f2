#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Scales its object down where the parent is too low for it, as on a screen that lies on its side.
class ShrinkToParent final : public Behaviour {
public:
    static void Describe(Fields<ShrinkToParent>& fields);

private:
    void OnLateFrame() override;

    /// How much of the object must be in view, and how much of the parent others cover.
    float m_NeededHeight = 1;
    float m_CoveredHeight = 0;
};

} // namespace Engine
