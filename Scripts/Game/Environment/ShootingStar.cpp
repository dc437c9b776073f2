/*
 * Plays a shooting star's look through tweens on two sprites and a material, along with its
 * sounds. OnStart begins the endless glitter and the passive loop. RandomClickable then either
 * calls ShootingStarActivate, which bursts both sprites and reports back, or Disapear, which ends
 * the sound while the clickable shrinks the object itself. Both calls stop the loop that the start
 * began.
 */
#include "Scripts/Game/Environment/ShootingStar.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

namespace {

void Glitter(SpriteRenderer& part, float turn, float swollenScale, float faintestAlpha, float fadeSeconds) {
    Tweens::Spin(part.GetTransform(), turn, 10);
    Tweens::Scale(part.GetTransform(), swollenScale, 0.8f).Eased(Ease::InOutQuad).Loop(Looping::BackAndForth);
    Tweens::Fade(part, faintestAlpha, fadeSeconds).Eased(Ease::InOutQuad).Loop(Looping::BackAndForth);
}

} // namespace

ENGINE_BEHAVIOUR(ShootingStar);

void ShootingStar::Describe(Fields<ShootingStar>& fields) {
    fields.Add("m_ShootingStarBase", &ShootingStar::m_ShootingStarBase);
    fields.Add("m_ShootingStarShine", &ShootingStar::m_ShootingStarShine);
    fields.Add("m_ShootingStarMaterial", &ShootingStar::m_ShootingStarMaterial);
}

void ShootingStar::ShootingStarAnimation() {
    // The opposite signs turn the shine and the base against each other, and the unequal fade
    // times keep their flicker out of step.
    Glitter(*m_ShootingStarShine, -360, 1.3f, 0.4f, 1.5f);
    Glitter(*m_ShootingStarBase, 360, 1.1f, 0.7f, 2);
    Tweens::Fade(*m_ShootingStarMaterial, 1, 0.5f).Eased(Ease::InOutQuad);
    StartLoop(SoundName::SFX_ShootingStarPassiv);
}

void ShootingStar::ShootingStarActivate(Action onComplete) {
    Tweens::Fade(*m_ShootingStarMaterial, 0, 0.8f).Eased(Ease::InOutQuad);
    Burst(*m_ShootingStarShine, nullptr);
    // One of the two bursts carries the callback, so it runs once. It comes 0.75 seconds of
    // shrinking plus 0.5 of delay after the catch, while the swelling, which takes 1.5, is still
    // under way.
    Burst(*m_ShootingStarBase, {this, [onComplete] { Delay(0.5, onComplete, TimeBase::Real); }});
    StopLoop(SoundName::SFX_ShootingStarPassiv);
    PlaySound(SoundName::SFX_ShootingStarActivate);
}

void ShootingStar::Disapear() { StopLoop(SoundName::SFX_ShootingStarPassiv); }

void ShootingStar::OnDisable() {
    for (const auto& part : {m_ShootingStarBase, m_ShootingStarShine}) {
        // A part may be missing by now, so each is tested before its transform is used.
        if (part) Tweens::Stop(part->GetTransform());
    }
}

// Shrinks the part first and starts the swelling and the fade from the end of that tween. The
// callback is captured by value, since it runs after this method has returned.
void ShootingStar::Burst(SpriteRenderer& part, Action onBurst) {
    const auto burst = [&part, onBurst] {
        Tweens::Scale(part.GetTransform(), 20.0f, 1.5f).Eased(Ease::OutBack);
        Tweens::Fade(part, 0, 2);
        onBurst();
    };
    Tweens::Scale(part.GetTransform(), 0.7f, 0.75f).Eased(Ease::InOutBack).Then({&part, burst});
}

} // namespace Velmora::Games::Tidelorn::Game
