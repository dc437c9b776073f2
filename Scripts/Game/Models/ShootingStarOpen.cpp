/*
 * Animates a star made of two layers, a base and a shine. Idle and Unfold both call Twinkle for
 * the turning and the fading, then add sways in scale, so the opening is the same kind of motion
 * with other values. TimedOpening calls StandStill ahead of Unfold, and fades the particles when
 * the opening time is over.
 */
#include "Scripts/Game/Models/ShootingStarOpen.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Game/Models/Reveal.h"

namespace Velmora::Games::Tidelorn::Game {

using Engine::Ease;
using Engine::Looping;
using Engine::Tweens;

ENGINE_BEHAVIOUR(ShootingStarOpen);

void ShootingStarOpen::Describe(Engine::Fields<ShootingStarOpen>& fields) {
    fields.Add("m_ShootingStarBase", &ShootingStarOpen::m_ShootingStarBase);
    fields.Add("m_ShootingStarShine", &ShootingStarOpen::m_ShootingStarShine);
    fields.Include<TimedOpening>();
}

ShootingStarOpen::ShootingStarOpen()
    : TimedOpening({.Seconds = OPEN_DURATION,
                    .IdleLoop = SoundName::SFX_ShootingStarIdle,
                    .Opening = SoundName::SFX_ShootingStarOpen}) {}

void ShootingStarOpen::StandStill() { Reveal::StopAll(GetObject()); }

void ShootingStarOpen::Idle() {
    Twinkle(0.25f, 0.85f);
    // The layers sway at different lengths, 0.8 and 1.5 seconds, so they drift in and out of step
    // instead of pulsing as one.
    Reveal::Sway(Tweens::Scale(*m_ShootingStarShine, 10.0f, 0.8f));
    Reveal::Sway(Tweens::Scale(*m_ShootingStarBase, 9.0f, 1.5f));
    const Engine::Shake quiver{Engine::Vec2{0.5f}};
    Tweens::ShakePosition(*m_ShootingStarShine, quiver, 2.0f).Loop(Looping::BackAndForth);
    Tweens::ShakePosition(*m_ShootingStarBase, quiver, 1.5f).Loop(Looping::BackAndForth);
}

void ShootingStarOpen::Unfold() {
    // Compared with the idle, the shine now fades towards 0.4 instead of 0.25 and the base towards
    // 0.7 instead of 0.85, which brings the two layers closer together.
    Twinkle(0.4f, 0.7f);
    Reveal::Sway(Tweens::Scale(*m_ShootingStarShine, 15.0f, 0.5f), Ease::InOutBack);
    Reveal::Sway(Tweens::Scale(*m_ShootingStarBase, 10.0f, 1.0f), Ease::InOutBack);
    Reveal::ShowParticles(*m_particle, 0.7f);
    Reveal::Burst(*m_particle);
    Reveal::Bloom(*m_glow2, {.Alpha = 1.0f, .Scale = 25.0f, .SwellSeconds = 0.5f, .TurnSeconds = 30.0f});
}

// Turns the layers in opposite directions, one turn in 10 seconds, and lets the opacity of each
// sway towards the given value. A layer without a sprite renderer still turns, but does not fade.
void ShootingStarOpen::Twinkle(float shineAlpha, float baseAlpha) {
    const auto twinkle = [](Engine::Transform& part, float degrees, float alpha, float fadeSeconds) {
        Tweens::Spin(part, degrees, 10.0f);
        if (auto* sprite = part.GetObject().Get<Engine::SpriteRenderer>()) {
            // StandStill deals with transforms and images, not sprite renderers, so the idle's
            // endless fade must be stopped here before the opening's fade takes its place.
            Tweens::Stop(*sprite);
            Reveal::Sway(Tweens::Fade(*sprite, alpha, fadeSeconds));
        }
    };
    twinkle(*m_ShootingStarShine, -360.0f, shineAlpha, 1.5f);
    twinkle(*m_ShootingStarBase, 360.0f, baseAlpha, 2.0f);
}

} // namespace Velmora::Games::Tidelorn::Game
