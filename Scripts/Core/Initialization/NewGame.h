#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core {

/// Holds the game for as long as the loading scene lives, and ends it with the scene: a reset, the switch into or out
/// of the mocked game and any other reload of the scene start from nothing of the game before. Otherwise that game
/// would stay in the game state's slots, and the new scene's managers, which wait for the saved game, would take it
/// for the one about to be loaded.
class NewGame final : public SingletonBehaviour<NewGame> {
private:
    void OnDestroy() override;
};

} // namespace Velmora::Games::Tidelorn::Core
