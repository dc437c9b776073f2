/*
 * Declares a chest's motion for the hooks that TimedOpening runs. Idle starts if the chest is
 * still closed at its start, StandStill runs ahead of Unfold when it is opened, and Unveil comes
 * once the opening time has passed.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Scripts/Game/Models/TimedOpening.h"

namespace Velmora::Games::Tidelorn::Game {

/// A chest that rattles until it is opened, swells, and bursts open in a flash.
class ChestOpening final : public TimedOpening {
public:
    static constexpr float OPEN_DURATION = 1.25f;

    static void Describe(Engine::Fields<ChestOpening>& fields);

    ChestOpening();

private:
    void StandStill() override;
    void Idle() override;
    void Unfold() override;
    // Runs just before the model is announced as open, so whatever it changes is in place by the
    // time listeners of OnOpened hear of it.
    void Unveil() override;
    void Swell(Engine::Transform& half);
    void Flash();
    void Shine();

    Engine::Ref<Engine::Image> m_ChestTop;
    Engine::Ref<Engine::Image> m_ChestBottom;
    Engine::Ref<Engine::Image> m_ChestClosedGlow;
    Engine::Ref<Engine::Image> m_ChestGlow;
    Engine::Ref<Engine::Image> m_ChestOpen;
    Engine::Ref<Engine::Image> m_ChestFlash;
    float shakeDuration = 0.5f;
    Engine::Vec2 shakeStrength{10.0f};
    int shakeVibrato = 10;
    float shakeRandomness = 90.0f;
    float glowFadeDuration = 0.5f;
    float bounceStrengthClosed = 1.2f;
    float bounceDurationClosed = 0.5f;
};

} // namespace Velmora::Games::Tidelorn::Game
