#pragma once

#include "Engine/Math/Vec2.h"

namespace Velmora::Games::Tidelorn::Game {

/// Where a drag is, and how far it has just moved.
struct UIDragEventArgs {
    Engine::Vec2 Position{};
    Engine::Vec2 Delta{};
};

} // namespace Velmora::Games::Tidelorn::Game
