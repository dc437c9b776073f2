#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Starts the music and the ambience, which then follow the game mode until the scene ends.
class MusicManager final : public SingletonBehaviour<MusicManager> {
    void OnStart() override;
};

} // namespace Velmora::Games::Tidelorn::Game
