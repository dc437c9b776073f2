#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Velmora::Games::Tidelorn::Core {

/// Picks by weight, with the game's luck. When all weights are zero the first item wins; without items it throws.
struct RandomHelper {
    static std::size_t GetRandomIndex(std::span<const int> weights);

    template <class T>
    static T GetRandomFromWeightedList(std::span<const int> weights, const std::vector<T>& items) {
        return items.at(GetRandomIndex(weights));
    }

    template <class T>
    static T GetRandomFromWeightedList(const std::vector<std::pair<int, T>>& list) {
        std::vector<int> weights;
        for (const auto& [weight, item] : list) weights.push_back(weight);
        return list.at(GetRandomIndex(weights)).second;
    }
};

} // namespace Velmora::Games::Tidelorn::Core
