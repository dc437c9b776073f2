/*
 * Listens to the creature's eating signal while enabled and plays the particle system at each
 * bite.
 */
#include "Scripts/Game/Effects/FoodParticle.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Args/EatArgs.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

ENGINE_BEHAVIOUR(FoodParticle);

void FoodParticle::Describe(Fields<FoodParticle>& fields) {
    fields.Add("m_ParticleSystem", &FoodParticle::m_ParticleSystem);
}

void FoodParticle::OnEnable() { CreatureModel::OnEat.Subscribe({this, &FoodParticle::OnEat}); }

// Takes back the same binding that OnEnable made, so enabling again does not double the sparks.
void FoodParticle::OnDisable() { CreatureModel::OnEat.Unsubscribe({this, &FoodParticle::OnEat}); }

void FoodParticle::OnEat() {
    // The setting is read at each bite, so a change applies from the next one.
    if (!GameState::Settings().IsEnergySavingMode()) m_ParticleSystem->Play();
}

} // namespace Velmora::Games::Tidelorn::Game
