/*
 * Times one signal reaching eight observers, counting allocations only after the last has
 * subscribed.
 */
#include "Scripts/ORM/Framework.h"
#include "Tools/Bench/AllocationCounter.h"

namespace Velmora::Games::Tidelorn {
namespace {

struct Tally : Engine::Owner {
    void Add(Sender, int amount) { benchmark::DoNotOptimize(Sum += amount); }
    long Sum = 0;
};

void InvokeSignalWithEightObservers(benchmark::State& state) {
    // Declared before the signal, so they outlive the subscriptions that point to them.
    std::array<Tally, 8> tallies;
    Signal<int> signal(true);
    for (Tally& tally : tallies) signal.Subscribe({&tally, &Tally::Add});

    const AllocationCounter counter(state);
    for (auto _ : state) signal.Invoke(&tallies.front(), 1);
}
BENCHMARK(InvokeSignalWithEightObservers);

} // namespace
} // namespace Velmora::Games::Tidelorn
