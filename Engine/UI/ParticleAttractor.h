#pragma once

#include "Engine/UI/ParticleEmitter.h"

namespace Engine {

/// Draws an emitter's particles in, so that each arrives at the target as its life ends.
class ParticleAttractor final : public Behaviour {
public:
    static void Describe(Fields<ParticleAttractor>& fields);

private:
    void OnLateFrame() override;

    Ref<ParticleEmitter> m_Emitter;
    /// The attractor's own position when empty.
    Ref<Transform> m_Target;
    /// The share of its life for which a particle flies free.
    float m_Delay = 0.25f;
};

} // namespace Engine
