#include <benchmark/benchmark.h>

#include "Engine/Runtime.h"
#include "Scripts/Core/Static/GameState.h"
#include "Tools/Bench/AllocationCounter.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

/// What earning energy costs a frame in saving: the statistics go to the mirror, the silent balance follows at the
/// frame's end, and the change is announced on the next. The otherwise empty frame is counted too.
void SaveStatisticsSection(benchmark::State& state) {
    constexpr double FRAME_SECONDS = 1.0 / 60;
    for (const Engine::Task<> load = GameState::Load(); !load.IsFinished();) Engine::Runtime::Frame(FRAME_SECONDS);

    Numbers::HugeNumber energy(1.2345678f, 20);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        energy *= 1.000001f;
        GameState::Resources().SetEnergySilent(energy);
        GameState::Stats().SetTotalEnergy(energy);
        Engine::Runtime::Frame(FRAME_SECONDS);
    }
}
BENCHMARK(SaveStatisticsSection)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velmora::Games::Tidelorn::Core
