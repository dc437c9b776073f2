#pragma once

#include <string_view>

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

/// The light and particles that all reveals are made of. Each object given here carries an image, and a particle
/// object an animator too.
namespace Velmora::Games::Tidelorn::Game::Reveal {

/// How a glow swells up behind a reveal, to go on turning there.
struct Halo {
    float Alpha;
    float Scale;
    float SwellSeconds;
    float TurnSeconds;
};

constexpr Halo INNER_HALO{0.6f, 15.0f, 0.75f, 35.0f};
constexpr Halo OUTER_HALO{0.6f, 17.0f, 0.5f, 60.0f};

void Bloom(Engine::Object& glow, const Halo& halo);

void ShowParticles(Engine::Object& particles, float alpha);
void Burst(Engine::Object& particles, std::string_view trigger = "PlayClaimReset2");
/// Fades them out and then hides them.
void FadeParticles(Engine::Object& particles, float seconds = 0.5f);

/// Turns a tween into a soft, endless back and forth.
void Sway(const Engine::Tween& tween, Engine::Ease ease = Engine::Ease::InOutQuad);

/// Stops the tweens of the model's transform and image, and of those of all its parts.
void StopAll(const Engine::Object& model);

} // namespace Velmora::Games::Tidelorn::Game::Reveal
