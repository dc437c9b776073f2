#pragma once

#include "Scripts/Game/Models/TimedOpening.h"

namespace Velmora::Games::Tidelorn::Game {

/// The caught shooting star, which twinkles until it is opened and then flares.
class ShootingStarOpen final : public TimedOpening {
public:
    static constexpr float OPEN_DURATION = 1.25f;

    static void Describe(Engine::Fields<ShootingStarOpen>& fields);

    ShootingStarOpen();

private:
    void StandStill() override;
    void Idle() override;
    void Unfold() override;
    void Twinkle(float shineAlpha, float baseAlpha);

    Engine::Ref<Engine::Transform> m_ShootingStarBase;
    Engine::Ref<Engine::Transform> m_ShootingStarShine;
};

} // namespace Velmora::Games::Tidelorn::Game
