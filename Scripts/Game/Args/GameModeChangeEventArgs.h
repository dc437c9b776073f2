#pragma once

#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Game {

/// The game mode before and after a change.
struct GameModeChangeEventArgs {
    ORM::GameMode From{};
    ORM::GameMode To{};
};

} // namespace Velmora::Games::Tidelorn::Game
