#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Tells the player when the disk stops taking saves, once each time, while their progress is still safe in memory,
/// and when the game's folder, taken away in play, has been written back.
class StorageWatcher final : public SuperBehaviour {
    void OnFrame() override;

    bool m_wasBehind = false;
};

} // namespace Velmora::Games::Tidelorn::Game
