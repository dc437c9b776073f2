/*
 * Animates a chest from its restless closed state to the open picture. Unfold starts a chain in
 * which each step begins when a tween of the one before has finished: the glow grows, then Flash,
 * then Shine, which starts the open loop. Unveil stands outside that chain and swaps the two
 * halves for the single open picture.
 */
#include "Scripts/Game/Models/ChestOpening.h"

#include "Scripts/Game/Models/Reveal.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Looping;
using Engine::Tweens;

ENGINE_BEHAVIOUR(ChestOpening);

void ChestOpening::Describe(Engine::Fields<ChestOpening>& fields) {
    fields.Add("m_ChestTop", &ChestOpening::m_ChestTop);
    fields.Add("m_ChestBottom", &ChestOpening::m_ChestBottom);
    fields.Add("m_ChestClosedGlow", &ChestOpening::m_ChestClosedGlow);
    fields.Add("m_ChestGlow", &ChestOpening::m_ChestGlow);
    fields.Add("m_ChestOpen", &ChestOpening::m_ChestOpen);
    fields.Add("m_ChestFlash", &ChestOpening::m_ChestFlash);
    fields.Add("shakeDuration", &ChestOpening::shakeDuration);
    fields.Add("shakeStrength", &ChestOpening::shakeStrength);
    fields.Add("shakeVibrato", &ChestOpening::shakeVibrato);
    fields.Add("shakeRandomness", &ChestOpening::shakeRandomness);
    fields.Add("glowFadeDuration", &ChestOpening::glowFadeDuration);
    fields.Add("bounceStrengthClosed", &ChestOpening::bounceStrengthClosed);
    fields.Add("bounceDurationClosed", &ChestOpening::bounceDurationClosed);
    fields.Include<TimedOpening>();
}

ChestOpening::ChestOpening()
    : TimedOpening({.Seconds = OPEN_DURATION,
                    .IdleLoop = SoundName::SFX_ChestIdle,
                    .Opening = SoundName::SFX_ChestOpen,
                    .OpenLoop = SoundName::SFX_ChestOpenIdle}) {}

// The tweens of Idle loop without end, so they need an explicit stop.
void ChestOpening::StandStill() { Reveal::StopAll(GetObject()); }

void ChestOpening::Idle() {
    Engine::Transform& top = m_ChestTop->GetTransform();
    Engine::Transform& bottom = m_ChestBottom->GetTransform();
    // Taken from the bottom and used for both halves, so they bounce by the same amount and stay
    // together. A scale of 2 and a strength of 0.1 give 0.2.
    const Engine::Vec2 bounce = bottom.LocalScale() * bounceStrengthClosed;
    for (Engine::Transform* half : {&top, &bottom}) {
        Tweens::PunchScale(*half, bounce, bounceDurationClosed).Loop(Looping::BackAndForth);
    }
    // Only the top shakes, which makes the lid rattle on a steady bottom.
    Tweens::ShakePosition(top, {shakeStrength, shakeVibrato, shakeRandomness}, shakeDuration)
        .Loop(Looping::BackAndForth);
    Tweens::Fade(*m_ChestClosedGlow, 0.5f, glowFadeDuration).Loop(Looping::BackAndForth);
}

void ChestOpening::Unfold() {
    Tweens::MoveLocalY(m_ChestTop->GetTransform(), 65.0f, 1.0f).Eased(Ease::OutBack);
    Swell(m_ChestTop->GetTransform());
    Swell(m_ChestBottom->GetTransform());

    // Runs after the fade, so the glow does not vanish at a stroke.
    const auto hideClosedGlow = [this] { m_ChestClosedGlow->GetObject().SetActive(false); };
    Tweens::Fade(*m_ChestClosedGlow, 0.0f, glowFadeDuration).Eased(Ease::OutExpo).Then({this, hideClosedGlow});
    m_ChestGlow->GetObject().SetActive(true);
    // This tween times the chain: Flash starts at 0.5 seconds, Shine at 1, and the flash is gone
    // at 1.6.
    Tweens::Scale(m_ChestGlow->GetTransform(), 4.0f, 0.5f).Eased(Ease::OutBack).Then({this, &ChestOpening::Flash});
    Tweens::Fade(*m_ChestGlow, 1.0f, glowFadeDuration).Eased(Ease::OutExpo);
    Reveal::ShowParticles(*m_particle, 0.7f);
    Reveal::Burst(*m_particle);
}

void ChestOpening::Swell(Engine::Transform& half) {
    // The capture refers to the transform itself, not to the parameter, so it still holds after
    // Swell has returned. The callback is tied to that half for the same reason.
    const auto collapse = [&half] { Tweens::Scale(half, 2.0f, 0.75f).Eased(Ease::InOutBack); };
    Tweens::Scale(half, 5.0f, 1.0f).Eased(Ease::InOutBack).Then({&half, collapse});
}

void ChestOpening::Flash() {
    m_ChestFlash->GetObject().SetActive(true);
    // A full turn takes 5 seconds, but the flash is hidden after 0.5 + 0.6 = 1.1, so only part of
    // it is seen.
    Tweens::Spin(m_ChestFlash->GetTransform(), -360.0f, 5.0f);
    Tweens::Scale(m_ChestFlash->GetTransform(), 10.0f, 0.5f).Eased(Ease::OutBack).Then({this, &ChestOpening::Shine});
}

void ChestOpening::Shine() {
    Reveal::Bloom(*m_glow, Reveal::INNER_HALO);
    Reveal::Bloom(*m_glow2, Reveal::OUTER_HALO);
    const auto hideFlash = [this] { m_ChestFlash->GetObject().SetActive(false); };
    Tweens::Scale(m_ChestFlash->GetTransform(), 4.0f, 0.6f).Eased(Ease::InBack).Then({this, hideFlash});
    // Starts while the flash is still shrinking, not after it.
    StartOpenLoop();
}

void ChestOpening::Unveil() {
    m_ChestOpen->GetObject().SetActive(true);
    m_ChestTop->GetObject().SetActive(false);
    m_ChestBottom->GetObject().SetActive(false);
    // All three share 1.5 seconds, so the open chest and its glow sway in step.
    Reveal::Sway(Tweens::Scale(m_ChestOpen->GetTransform(), 3.5f, 1.5f));
    Reveal::Sway(Tweens::Scale(m_ChestGlow->GetTransform(), 3.5f, 1.5f));
    Reveal::Sway(Tweens::Fade(*m_ChestGlow, 0.5f, 1.5f));
}

} // namespace Velmora::Games::Tidelorn::Game
