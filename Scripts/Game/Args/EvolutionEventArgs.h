#pragma once

#include "Scripts/Core/Definitions/CreatureDefinition.h"

namespace Velmora::Games::Tidelorn::Game {

/// The player's species before and after an evolution.
struct EvolutionEventArgs {
    Core::CreatureData From;
    Core::CreatureData To;
};

} // namespace Velmora::Games::Tidelorn::Game
