/*
 * Scales its object by the parent's uncovered height over the height needed: 600 left of a needed
 * 800 gives 0.75.
 */
#include "Engine/UI/ShrinkToParent.h"

namespace Engine {

ENGINE_BEHAVIOUR(ShrinkToParent);

void ShrinkToParent::Describe(Fields<ShrinkToParent>& fields) {
    fields.Add("m_NeededHeight", &ShrinkToParent::m_NeededHeight);
    fields.Add("m_CoveredHeight", &ShrinkToParent::m_CoveredHeight);
}

void ShrinkToParent::OnLateFrame() {
    if (const Transform* parent = GetTransform().Parent()) {
        GetTransform().SetLocalScale(InverseLerp(0, m_NeededHeight, parent->Size().y - m_CoveredHeight));
    }
}

} // namespace Engine
