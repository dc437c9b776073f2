#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// What an object of the interface takes over from those above it.
struct Inherited {
    /// In pixels.
    Rect Clip;
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    bool IsInteractable = true;

    bool IsHidden() const { return Alpha <= 0.0f || Clip.IsEmpty(); }
};

/// A behaviour that changes that, for its own object and all below it.
class Influence : public Behaviour {
public:
    using KindRoot = Influence;
    static constexpr BehaviourKind KIND = BehaviourKind::Influence;

    virtual void Apply(Inherited& inherited) const = 0;

protected:
    Influence() : Behaviour(KIND) {}
};

} // namespace Engine
