/*
 * Walks the weights, subtracting each from one random draw: with weights 2, 3 and 5, a draw of 4
 * leaves 2 after the first and selects index 1.
 */
#include "Scripts/Core/Helpers/RandomHelper.h"

#include <numeric>

#include "Engine/Math/Saturate.h"
#include "Engine/Time/Random.h"

namespace Velmora::Games::Tidelorn::Core {

std::size_t RandomHelper::GetRandomIndex(std::span<const int> weights) {
    std::int64_t draw =
        Engine::Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0, Engine::SaturatingAdd));
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (draw < weights[index]) return index;
        draw -= weights[index];
    }
    return 0;
}

} // namespace Velmora::Games::Tidelorn::Core
