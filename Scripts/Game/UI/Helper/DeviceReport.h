#pragma once

#include <string>

namespace Velmora::Games::Tidelorn::Game::UI {

/// What a report from a player says about their game and device, one "LABEL: value" to a line, each ending in a line
/// feed. Lines that cannot be known yet, as before the game is loaded, are left out. It names the player: never log it.
class DeviceReport {
public:
    static std::string Describe(bool withBuild);
};

} // namespace Velmora::Games::Tidelorn::Game::UI
