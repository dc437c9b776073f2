/*
 * Shakes the icon from its creation, harder during the opening and gently afterwards. The swelling
 * from Gather takes 1 second and the strong shake 1.5, so Climax comes first; CalmDown then starts
 * the gentle shake and settles the reveal.
 */
#include "Scripts/Game/Models/ClaimEnergy.h"

#include "Scripts/Game/Models/Reveal.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Looping;
using Engine::Tweens;

ENGINE_BEHAVIOUR(ClaimEnergy);

void ClaimEnergy::OnCreate() {
    Tweens::ShakePosition(Icon(), {Engine::Vec2{15.0f}, 6}, 1.0f).Eased(Ease::Linear).Loop(Looping::Restart);
    StartLoop(SoundName::SFX_ClaimEnergyIdle);
}

// An opened model has already stopped this loop in PlayOpening, as the open flag is set before
// that runs.
void ClaimEnergy::OnDestroy() {
    if (!IsOpen()) StopLoop(SoundName::SFX_ClaimEnergyIdle);
}

void ClaimEnergy::PlayOpening() {
    Gather("PlayClaimEnergy", 0.8f);
    Tweens::ShakePosition(Icon(), {Engine::Vec2{40.0f}, 8}, 1.5f)
        .Eased(Ease::InOutQuad)
        .Then({this, &ClaimEnergy::CalmDown});
    StopLoop(SoundName::SFX_ClaimEnergyIdle);
    PlaySound(SoundName::SFX_ClaimEnergy);
}

void ClaimEnergy::CalmDown() {
    Tweens::ShakePosition(Icon(), {Engine::Vec2{10.0f}, 4}, 1.0f).Loop(Looping::Restart);
    Settle();
}

} // namespace Velmora::Games::Tidelorn::Game
