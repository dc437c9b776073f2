#pragma once

#include "Engine/Time/DateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// A save can come from elsewhere, another device or an older build, whose clock ran ahead of this game's: its stamps
/// then lie ahead of now. No wait that runs from one is longer than usual: the chest, streak, start, last-online and
/// bundle stamps that lie ahead move back by as much as that clock was ahead, and to now at the latest. A boost keeps
/// at most the time that it had left when the game was saved.
class StampsAhead {
public:
    /// After a load of the game that was saved at `savedAt`, by its own clock.
    static void Settle(Engine::DateTime savedAt);
};

} // namespace Velmora::Games::Tidelorn::Core
