#pragma once

#include "Scripts/Game/Models/OpenableModel.h"

namespace Velmora::Games::Tidelorn::Game {

/// A clock that rocks until it is opened, and then races ahead.
class TimeSkipEffect final : public OpenableModel {
public:
    static constexpr float OPEN_DURATION = 2.5f;

    static void Describe(Engine::Fields<TimeSkipEffect>& fields);

    float OpenDuration() const override { return OPEN_DURATION; }
    /// Called again, it only brings the clock to a standstill.
    void Open() override;

private:
    void OnDisable() override;
    void PlayIdle() override;
    void PlayOpening() override;
    void StopClockwork();
    void Leap();
    void Finish();

    Engine::Ref<Engine::Transform> m_TimeSkipParent;
    Engine::Ref<Engine::Transform> m_TimeSkipArrow;
    Engine::Ref<Engine::Transform> m_TimeSkipClock;
    Engine::Ref<Engine::Object> m_particle;
    Engine::Ref<Engine::Object> m_glow2;
};

} // namespace Velmora::Games::Tidelorn::Game
