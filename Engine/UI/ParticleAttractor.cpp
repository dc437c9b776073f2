/*
 * Pulls an emitter's live particles towards a target by rewriting their positions in place, while
 * the emitter keeps charge of their ages, velocities and removal.
 */
#include "Engine/UI/ParticleAttractor.h"

#include "Engine/Time/Clock.h"

namespace Engine {

ENGINE_BEHAVIOUR(ParticleAttractor);

void ParticleAttractor::Describe(Fields<ParticleAttractor>& fields) {
    fields.Add("m_Emitter", &ParticleAttractor::m_Emitter);
    fields.Add("m_Target", &ParticleAttractor::m_Target);
    fields.Add("m_Delay", &ParticleAttractor::m_Delay);
}

void ParticleAttractor::OnLateFrame() {
    if (!m_Emitter || m_Emitter->IsPaused()) return;
    const Vec2 target = (m_Target ? *m_Target : GetTransform()).Position();
    // The share of the way that is left at an age: it starts slowly and ends fast.
    const auto wayLeft = [this](float age) { return 1.0f - std::pow(InverseLerp(m_Delay, 1.0f, age), 2.0f); };
    for (ParticleEmitter::Particle& particle : m_Emitter->Particles()) {
        const float left = wayLeft(particle.Age);
        const float next = wayLeft(particle.Age + Clock::DeltaTime() / particle.Lifetime);
        // Scales the distance to the target by the share that remains after this step: with 0.75
        // of the way left now and 0.6 next, a particle keeps 0.8 of its distance. The test avoids
        // a division by zero.
        particle.Position = left > 0.0f ? Lerp(target, particle.Position, next / left) : target;
    }
}

} // namespace Engine
