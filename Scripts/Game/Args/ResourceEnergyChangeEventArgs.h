#pragma once

#include "Scripts/Numbers/Resource.h"

namespace Velmora::Games::Tidelorn::Game {

/// The energy that changed, followed by the energies of the main game and of the event.
struct ResourceEnergyChangeEventArgs {
    Numbers::Resource Resource;
    Numbers::Resource DefaultResource;
    Numbers::Resource EventResource;
};

} // namespace Velmora::Games::Tidelorn::Game
