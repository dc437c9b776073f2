#pragma once

#include "Engine/UI/ParticleAttractor.h"
#include "Scripts/Game/Args/EatArgs.h"
#include "Scripts/Game/Effects/FoodParticle.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Moves the sparks of a bite to where on screen the prey was eaten. From there they fly to the energy counter.
class ParticlePanel final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<ParticlePanel>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEat(const EatArgs& bite);

    Engine::Ref<Engine::ParticleAttractor> m_ParticleAttractor;
    Engine::Ref<FoodParticle> m_ParticleSystem;
    Engine::Ref<Engine::Transform> m_AttractorTarget;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
