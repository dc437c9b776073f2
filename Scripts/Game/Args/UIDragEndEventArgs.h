#pragma once

#include "Engine/Math/Vec2.h"

namespace Velmora::Games::Tidelorn::Game {

/// Where a drag ended, its last move, and whether the finger was still flying.
struct UIDragEndEventArgs {
    Engine::Vec2 Position{};
    Engine::Vec2 Delta{};
    bool IsToss = false;
};

} // namespace Velmora::Games::Tidelorn::Game
