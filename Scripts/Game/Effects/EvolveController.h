#pragma once

#include "Engine/Animation/Animator.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// The burst of light and sound in which a creature evolves.
class EvolveController final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<EvolveController>& fields);

    Engine::Task<> PlayEvolveAnimation();

private:
    Engine::Ref<Engine::Animator> animator;
};

} // namespace Velmora::Games::Tidelorn::Game
