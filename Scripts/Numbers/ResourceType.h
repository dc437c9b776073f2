#pragma once

#include <string_view>

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Numbers {

/// What an amount counts. Seasoncoin is shown to the player as DNA, and Currency is the premium one.
enum class ResourceType { Energy, Size, Permacoin, Currency, VIPExperiance, Seasoncoin };
ENGINE_ENUM(ResourceType, Energy, Size, Permacoin, Currency, VIPExperiance, Seasoncoin);

namespace ResourceTypeExtension {

/// The tag that texts replace with the resource's inline picture.
constexpr std::string_view Icon(ResourceType type) {
    switch (type) {
        case ResourceType::Energy: return "[e]";
        case ResourceType::Size: return "[s]";
        case ResourceType::Permacoin: return "[p]";
        case ResourceType::Currency: return "[c]";
        case ResourceType::VIPExperiance: return "[xp]";
        case ResourceType::Seasoncoin: return "[dna]";
    }
    return {};
}

} // namespace ResourceTypeExtension

} // namespace Velmora::Games::Tidelorn::Numbers
