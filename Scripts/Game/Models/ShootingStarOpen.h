#pragma once

#include "Scripts/Game/Models/OpenableModel.h"

namespace Velmora::Games::Tidelorn::Game {

/// The caught shooting star, which twinkles until it is opened and then flares.
class ShootingStarOpen final : public OpenableModel {
public:
    static constexpr float OPEN_DURATION = 1.25f;

    static void Describe(Engine::Fields<ShootingStarOpen>& fields);

    float OpenDuration() const override { return OPEN_DURATION; }
    /// Called again, it only brings the star to a standstill.
    void Open() override;

private:
    void OnDisable() override;
    void PlayIdle() override;
    void PlayOpening() override;
    void Twinkle(float shineAlpha, float baseAlpha);
    void Finish();

    Engine::Ref<Engine::Transform> m_ShootingStarBase;
    Engine::Ref<Engine::Transform> m_ShootingStarShine;
    Engine::Ref<Engine::Object> m_particle;
    Engine::Ref<Engine::Object> m_glow2;
};

} // namespace Velmora::Games::Tidelorn::Game
