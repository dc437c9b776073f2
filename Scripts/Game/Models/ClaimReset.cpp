/*
 * Spins the icon while idle, whirls it twice round on opening, and leaves it turning slowly.
 * SlowDown ends the whirl and settles the reveal.
 */
#include "Scripts/Game/Models/ClaimReset.h"

#include "Scripts/Game/Models/Reveal.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Tweens;

ENGINE_BEHAVIOUR(ClaimReset);

void ClaimReset::OnCreate() { Tweens::Spin(Icon(), 360.0f, 4.0f); }

void ClaimReset::PlayOpening() {
    Gather("PlayClaimReset1", 0.7f);
    // Gather has just stopped the idle spin, so the angle read here stays put: from 30 degrees the
    // icon turns to 750.
    Tweens::Rotate(Icon(), Icon().LocalRotation() + 720.0f, 1.5f)
        .Eased(Ease::InOutQuad)
        .Then({this, &ClaimReset::SlowDown});
    PlaySound(SoundName::SFX_ClaimReset);
}

void ClaimReset::Climax() {
    ClaimEffect::Climax();
    StartLoop(SoundName::SFX_ClaimResetIdle);
}

void ClaimReset::SlowDown() {
    Tweens::Spin(Icon(), 360.0f, 5.0f);
    Settle();
}

} // namespace Velmora::Games::Tidelorn::Game
