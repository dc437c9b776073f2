/*
 * Compares adding and multiplying huge numbers with variants that normalize the mantissa through
 * text. All four run through one template on the same numbers, since the seed is fixed.
 */
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Tools/Bench/AllocationCounter.h"
#include "Tools/Normalization/TextNormalization.h"

namespace {

using namespace Velmora::Games::Tidelorn::Numbers;

HugeNumber ThroughText(float mantissa, int exponent) {
    const auto parts = Tools::DecomposeThroughText(mantissa);
    return {parts.Mantissa, exponent + parts.Exponent};
}

HugeNumber AddThroughText(HugeNumber a, HugeNumber b) {
    // The larger exponent goes first, as a negative difference would become a huge index and make
    // at() throw. For 5e20 + 2e23 the index is 3, and 2 + 0.001 * 5 gives 2.005e23.
    if (a.Exponent() < b.Exponent()) std::swap(a, b);
    const float scale = HugeNumberHelper::InvPowersOf10.at(static_cast<std::size_t>(a.Exponent() - b.Exponent()));
    return ThroughText(a.Value() + scale * b.Value(), a.Exponent());
}

HugeNumber MultiplyThroughText(HugeNumber a, HugeNumber b) {
    return ThroughText(a.Value() * b.Value(), a.Exponent() + b.Exponent());
}

template <auto Operation>
void HugeNumbers(benchmark::State& state) {
    constexpr std::size_t COUNT = 1024;
    std::mt19937 random(1);
    std::uniform_real_distribution<float> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(20, 23);
    // Holds one number more than COUNT, because each operation takes a number and its successor.
    std::vector<HugeNumber> numbers;
    while (numbers.size() <= COUNT) numbers.emplace_back(mantissa(random), exponent(random));

    const AllocationCounter allocations(state);
    // A pass counts as 1024 iterations, so the results are per operation.
    while (state.KeepRunningBatch(COUNT)) {
        for (std::size_t i = 0; i < COUNT; ++i) benchmark::DoNotOptimize(Operation(numbers[i], numbers[i + 1]));
    }
}

BENCHMARK(HugeNumbers<HugeNumberHelper::Add>)->Name("HugeNumber/Add");
BENCHMARK(HugeNumbers<AddThroughText>)->Name("HugeNumber/AddThroughText");
BENCHMARK(HugeNumbers<HugeNumberHelper::Multiply>)->Name("HugeNumber/Multiply");
BENCHMARK(HugeNumbers<MultiplyThroughText>)->Name("HugeNumber/MultiplyThroughText");

} // namespace
