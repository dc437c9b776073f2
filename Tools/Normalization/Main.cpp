// tidelorn-normalization [THREADS]: compares the numeric normalisation with the text rule for every finite float.
// Takes about ten minutes of processor time.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "Tools/Normalization/TextNormalization.h"

namespace {

using namespace Velmora::Games::Tidelorn::Numbers;

constexpr auto LARGEST_FINITE = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());

bool Gives(float value, float mantissa, int exponent) {
    const HugeNumber number(value);
    if (number.Value() == mantissa && number.Exponent() == exponent) return true;
    fmt::print("{:a} gives {}e{}, the text rule {}e{}\n", value, number.Value(), number.Exponent(), mantissa, exponent);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const auto threadCount =
        std::max(1u, argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> differences = 0;

    std::vector<std::thread> threads;
    for (unsigned first = 0; first < threadCount; ++first) {
        threads.emplace_back([&, first] {
            for (std::uint32_t bits = first; bits <= LARGEST_FINITE; bits += threadCount) {
                // The text rule works on the magnitude, so one trip through text serves both signs.
                const auto value = std::bit_cast<float>(bits);
                const auto [mantissa, exponent] = Tools::DecomposeThroughText(value);
                if (!Gives(value, mantissa, exponent)) ++differences;
                if (!Gives(-value, -mantissa, exponent)) ++differences;
            }
        });
    }
    for (auto& thread : threads) thread.join();

    fmt::print("{} floats checked, {} differ\n", 2 * (std::uint64_t{LARGEST_FINITE} + 1), differences.load());
    return differences == 0 ? 0 : 1;
}
