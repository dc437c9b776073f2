#pragma once

#include "Engine/Time/DateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// The device's clock can be set back, and a save can come from a clock that ran ahead. Either way the stamps of the
/// game lie ahead of now, and a wait that runs from one would be longer, a boost that runs until one would last longer,
/// by the clock's error. So they move back by as much as the clock did: the chest, streak, start and bundle stamps
/// come to now at the latest, and a boost keeps the time that it had left. The last-online time stays where it is,
/// since the span that it passes over has been played or paid (see `Absence`).
class ClockSetBack {
public:
    /// Moves from now on are as big as this at least: a clock that is set right by a second or two changes nothing.
    static constexpr auto SMALLEST = std::chrono::seconds(5);

    /// After a load: the clock read `savedAt` when the game was saved last.
    static void AfterLoad(Engine::DateTime savedAt);
    /// Once a frame, against what the clock read at the frame before.
    static void Watch();

    /// Moves the stamps back by `span`, which is not negative, and those that still lie ahead to now.
    static void Apply(Engine::TimeSpan span);

private:
    static void Log(Engine::TimeSpan span);
};

} // namespace Velmora::Games::Tidelorn::Core
