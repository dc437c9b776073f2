/*
 * Spins the assigned transform from enabling until disabling.
 */
#include "Scripts/Game/Effects/LoadingSpinner.h"

#include "Engine/Tween/Tween.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(LoadingSpinner);

void LoadingSpinner::Describe(Fields<LoadingSpinner>& fields) {
    fields.Add("m_LoadingSpinner", &LoadingSpinner::m_LoadingSpinner);
}

void LoadingSpinner::LoadingSpinnerAnimation() {
    constexpr float SECONDS_PER_TURN = 3;
    // A full turn in three seconds is 120 degrees per second.
    Tweens::Spin(*m_LoadingSpinner, 360, SECONDS_PER_TURN);
}

void LoadingSpinner::OnDisable() {
    // The reference may be empty by the time this is disabled.
    if (m_LoadingSpinner) Tweens::Stop(*m_LoadingSpinner);
}

} // namespace Velmora::Games::Tidelorn::Game
