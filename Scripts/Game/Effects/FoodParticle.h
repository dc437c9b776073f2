/*
 * Declares a behaviour that works with two emitters, one found on its own object and one assigned
 * through a field.
 */
#pragma once

#include "Engine/UI/ParticleEmitter.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Throws sparks of energy at every bite, unless the game is saving power.
class FoodParticle final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<FoodParticle>& fields);

    // Valid only after OnCreate has looked the emitter up.
    Engine::ParticleEmitter& Particle() const { return *m_particle; }
    Engine::ParticleEmitter& ParticleSystem() const { return *m_ParticleSystem; }
    // Asks both emitters: pausing the object's own one counts as not playing, even while the other
    // still runs.
    bool IsPlaying() const { return !m_particle->IsPaused() && m_ParticleSystem->IsPlaying(); }

private:
    void OnCreate() override { m_particle = GetObject().Get<Engine::ParticleEmitter>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnEat();

    Engine::Ref<Engine::ParticleEmitter> m_particle;
    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;
};

} // namespace Velmora::Games::Tidelorn::Game
