#pragma once

namespace Velmora::Games::Tidelorn::Game::UI {

/// Adds a tap on a control to the statistics, once the game state is loaded.
void CountActionClick();

} // namespace Velmora::Games::Tidelorn::Game::UI
