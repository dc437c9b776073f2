#pragma once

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

    Engine::Ref<FoodParticle> m_ParticleSystem;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
