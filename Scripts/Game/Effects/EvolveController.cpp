/*
 * Sets off the evolve animation together with its sound.
 */
#include "Scripts/Game/Effects/EvolveController.h"

#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(EvolveController);

void EvolveController::Describe(Fields<EvolveController>& fields) {
    fields.Add("animator", &EvolveController::animator);
}

Task<> EvolveController::PlayEvolveAnimation() {
    constexpr std::string_view TRIGGER = "EvolveTrigger";
    animator->SetTrigger(TRIGGER);
    PlaySound(SoundName::SFX_Evolve);
    co_await Seconds(1);
    // Cleared after a second, so that a trigger the animator has not taken up cannot start the
    // animation later.
    animator->ResetTrigger(TRIGGER);
}

} // namespace Velmora::Games::Tidelorn::Game
