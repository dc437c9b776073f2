/*
 * Tells the game's time, either from the engine's clocks or from a simulated one that runs faster
 * by a whole factor. A mocked game counts from its start time instead of using the date.
 */
#include "Scripts/Core/Static/TLTime.h"

#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

TLTime& TLTime::Instance() {
    static TLTime s_instance;
    return s_instance;
}

Engine::DateTime TLTime::Now() {
    return GameState::IsMocked() ? StartTime() + Engine::FromSeconds(TimeAsDouble()) : Engine::Clock::GameNow();
}

Engine::DateTime TLTime::WallNow() {
    return GameState::IsMocked() ? StartTime() + Engine::FromSeconds(TimeAsDouble()) : Engine::Clock::UtcNow();
}

double TLTime::TimeAsDouble() {
    if (!IsSimulating()) return Engine::Clock::GameTime();
    // Simulated time is brought up to date on each read, so it needs no tick per frame.
    UpdateSimulationTime();
    return Instance().m_simulationTime;
}

float TLTime::DeltaTime() {
    return Engine::Clock::DeltaTime() * static_cast<float>(IsSimulating() ? SimulationScale() : 1);
}

void TLTime::SetSimulationScale(int scale) {
    Instance().m_simulationScale = scale;
    UpdateSimulationTime();
}

void TLTime::UpdateSimulationTime() {
    TLTime& clock = Instance();
    const double now = Engine::Clock::RealTime();
    // At scale 10, 2 real seconds since the last update add 20.
    const double simulated = (now - clock.m_simulationLastUpdated) * clock.m_simulationScale;
    clock.m_simulationTime += simulated;
    clock.m_totalSimulationTime += simulated;
    clock.m_simulationLastUpdated = now;
}

void TLTime::ResetSimulationTime() {
    Instance().m_simulationTime = 0;
    // Without this the next update would add the time from before the reset. The total is kept.
    Instance().m_simulationLastUpdated = Engine::Clock::RealTime();
}

} // namespace Velmora::Games::Tidelorn::Core
