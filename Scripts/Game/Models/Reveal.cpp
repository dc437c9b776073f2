/*
 * Builds the light and particle effects of the reveals from tweens and animator triggers. Bloom
 * and ShowParticles activate their object before they animate it, FadeParticles deactivates it
 * again, and StopAll ends such tweens across a whole model.
 */
#include "Scripts/Game/Models/Reveal.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Effects/TweenHelper.h"

namespace Velmora::Games::Tidelorn::Game::Reveal {

using Engine::Ease;
using Engine::Image;
using Engine::Object;
using Engine::Tweens;

// The three tweens run side by side. With INNER_HALO the glow reaches opacity 0.6 in 0.5 seconds
// and scale 15 in 0.75, while one turn takes 35.
void Bloom(Object& glow, const Halo& halo) {
    glow.SetActive(true);
    Tweens::Fade(glow.Require<Image>(), halo.Alpha, 0.5f).Eased(Ease::InExpo);
    Tweens::Scale(glow.GetTransform(), halo.Scale, halo.SwellSeconds).Eased(Ease::InOutBack);
    Tweens::Spin(glow.GetTransform(), 360.0f, halo.TurnSeconds);
}

void ShowParticles(Object& particles, float alpha) {
    particles.SetActive(true);
    Tweens::Fade(particles.Require<Image>(), alpha, 0.5f).Eased(Ease::InQuart);
}

void Burst(Object& particles, std::string_view trigger) { particles.Require<Engine::Animator>().SetTrigger(trigger); }

void FadeParticles(Object& particles, float seconds) {
    // Hiding has to wait for the tween to end, or the particles would vanish without a fade.
    const auto hide = [&particles] { particles.SetActive(false); };
    Tweens::Fade(particles.Require<Image>(), 0.0f, seconds).Eased(Ease::OutQuart).Then({&particles, hide});
}

void Sway(const Engine::Tween& tween, Ease ease) { tween.Eased(ease).Loop(Engine::Looping::BackAndForth); }

// Calls itself for every child, and so reaches parts at any depth.
void StopAll(const Object& model) {
    TweenHelper::Kill(&model, model.Get<Image>());
    for (const auto& part : model.Children()) StopAll(*part);
}

} // namespace Velmora::Games::Tidelorn::Game::Reveal
