/*
 * Rocks a clock while idle, then winds it forward on opening. Unfold starts a shake, a fast turn
 * and a swelling together; the end of the swelling calls Leap, which shrinks the clock back and
 * releases the particles and rays. Leap comes about 1 second into an opening of 2.5, which leaves
 * some 1.5 seconds before the particles fade.
 */
#include "Scripts/Game/Models/TimeSkipEffect.h"

#include "Scripts/Game/Effects/TweenHelper.h"
#include "Scripts/Game/Models/Reveal.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Tweens;

ENGINE_BEHAVIOUR(TimeSkipEffect);

void TimeSkipEffect::Describe(Engine::Fields<TimeSkipEffect>& fields) {
    fields.Add("m_TimeSkipParent", &TimeSkipEffect::m_TimeSkipParent);
    fields.Add("m_TimeSkipArrow", &TimeSkipEffect::m_TimeSkipArrow);
    fields.Add("m_TimeSkipClock", &TimeSkipEffect::m_TimeSkipClock);
    fields.Include<TimedOpening>();
}

TimeSkipEffect::TimeSkipEffect()
    : TimedOpening({.Seconds = OPEN_DURATION,
                    .IdleLoop = SoundName::SFX_TimeSkipIdle,
                    .Opening = SoundName::SFX_TimeSkipOpen,
                    .ParticlesFadeSeconds = 0.25f}) {}

void TimeSkipEffect::StandStill() { TweenHelper::Kill(m_TimeSkipParent, m_TimeSkipArrow, m_TimeSkipClock); }

void TimeSkipEffect::Idle() {
    // Shift and tilt both take 1 second each way, so the parent leans in time with its movement,
    // while the clock pulses at its own pace of 1.5 seconds.
    Reveal::Sway(Tweens::MoveLocalX(*m_TimeSkipParent, 50.0f, 1.0f));
    Reveal::Sway(Tweens::Rotate(*m_TimeSkipParent, -3.5f, 1.0f));
    Reveal::Sway(Tweens::Scale(*m_TimeSkipClock, 1.1f, 1.5f));
    Tweens::Spin(*m_TimeSkipClock, -360.0f, 60.0f);
}

void TimeSkipEffect::Unfold() {
    Tweens::ShakeScale(*m_TimeSkipParent, {.Strength = Engine::Vec2{0.1f}, .Vibrato = 6, .FadesOut = false}, 1.0f)
        .Eased(Ease::InOutQuad);
    // StandStill has already stopped the idle spin, so the target is two full turns from a fixed
    // angle: -90 becomes -810. At 3 seconds the turn is longer than the opening, but OutExpo puts
    // most of it at the beginning.
    Tweens::Rotate(*m_TimeSkipClock, m_TimeSkipClock->LocalRotation() - 720.0f, 3.0f).Eased(Ease::OutExpo);
    Tweens::Scale(*m_TimeSkipClock, 1.6f, 1.0f).Eased(Ease::InBack).Then({this, &TimeSkipEffect::Leap});
}

void TimeSkipEffect::Leap() {
    // Must follow the swelling rather than start beside it, as both tween the scale of the same
    // clock.
    Tweens::Scale(*m_TimeSkipClock, 1.0f, 0.5f).Eased(Ease::InOutBack);
    Reveal::ShowParticles(*m_particle, 0.5f);
    Tweens::Scale(m_particle->GetTransform(), 5.0f, 0.2f);
    Reveal::Burst(*m_particle);
    Reveal::Bloom(*m_glow2, {.Alpha = 0.5f, .Scale = 17.0f, .SwellSeconds = 0.5f, .TurnSeconds = 30.0f});
}

} // namespace Velmora::Games::Tidelorn::Game
