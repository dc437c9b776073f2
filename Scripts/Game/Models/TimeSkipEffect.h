#pragma once

#include "Scripts/Game/Models/TimedOpening.h"

namespace Velmora::Games::Tidelorn::Game {

/// A clock that rocks until it is opened, and then races ahead.
class TimeSkipEffect final : public TimedOpening {
public:
    static constexpr float OPEN_DURATION = 2.5f;

    static void Describe(Engine::Fields<TimeSkipEffect>& fields);

    TimeSkipEffect();

private:
    void StandStill() override;
    void Idle() override;
    void Unfold() override;
    void Leap();

    Engine::Ref<Engine::Transform> m_TimeSkipParent;
    Engine::Ref<Engine::Transform> m_TimeSkipArrow;
    Engine::Ref<Engine::Transform> m_TimeSkipClock;
};

} // namespace Velmora::Games::Tidelorn::Game
