#pragma once

#include "Engine/Time/Clock.h"

namespace Velmora::Games::Tidelorn::Core {

/// The game's clock: the engine's, with two differences. A mocked game state lives on a time line of its own, and a
/// simulation scale of 2 or more speeds up game time for everyone at once.
class TLTime {
public:
    /// The source of every saved time and of every span that a rule measures: the game's own time, which no setting of
    /// the device's clock moves (`Engine::GameClock`), or in mock mode the start time plus game time.
    static Engine::DateTime Now();
    /// What the player reads and the system is told, such as the hour of the day: the device's clock, or in mock mode
    /// the mocked time.
    static Engine::DateTime WallNow();
    static Engine::TimeSpan NowAsTimeSpan() { return Engine::TimeSpan(Now().Ticks()); }
    static Engine::DateTime StartTime() { return Instance().m_startTime; }
    static void MockStartTime(Engine::DateTime startTime) { Instance().m_startTime = startTime; }

    /// Seconds of game time since start-up.
    static double TimeAsDouble();
    static float Timespan() { return static_cast<float>(TimeAsDouble()); }
    static float DeltaTime();

    /// Simulated seconds of the whole run.
    static double TimespanTotalAsDouble() { return Instance().m_totalSimulationTime; }
    static float TimespanTotal() { return static_cast<float>(TimespanTotalAsDouble()); }
    static int SimulationScale() { return Instance().m_simulationScale; }
    static void SetSimulationScale(int scale);
    static void UpdateSimulationTime();
    static void ResetSimulationTime();

    static double RealtimeSinceStartupAsDouble() { return Engine::Clock::RealTime(); }
    static float RealtimeSinceStartup() { return static_cast<float>(Engine::Clock::RealTime()); }
    static float UnscaledDeltaTime() { return Engine::Clock::UnscaledDeltaTime(); }
    static float FixedDeltaTime() { return Engine::Clock::PHYSICS_STEP_SECONDS; }
    static std::int64_t FrameCount() { return Engine::Clock::FrameCount(); }
    static float TimeScale() { return Engine::Clock::TimeScale(); }
    static void SetTimeScale(float scale) { Engine::Clock::SetTimeScale(scale); }

private:
    static TLTime& Instance();
    static bool IsSimulating() { return SimulationScale() >= 2; }

    Engine::DateTime m_startTime = Engine::Clock::UtcNow();
    int m_simulationScale = 1;
    double m_simulationTime = 0;
    double m_totalSimulationTime = 0;
    double m_simulationLastUpdated = 0;
};

} // namespace Velmora::Games::Tidelorn::Core

namespace Velmora::Games::Tidelorn {

/// What the core and game layers call the clock.
using Time = Core::TLTime;

} // namespace Velmora::Games::Tidelorn
