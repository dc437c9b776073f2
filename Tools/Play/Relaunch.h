#pragma once

#include <cstddef>
#include <optional>

#include "Engine/Time/DateTime.h"
#include "Tools/Play/Words.h"

namespace Play {

/// What a script carries over when it starts the game anew. The process replaces itself, so that nothing but the
/// data folder is left of the last game.
struct Relaunch {
    /// What the previous process handed over, if there was one.
    static std::optional<Relaunch> Inherited();
    [[noreturn]] void Execute(char** arguments) const;

    size_t LinesDone = 0;
    Engine::DateTime Now;
    Engine::TimeSpan SinceBoot;
    int Boot = 1;
    Json Remembered;
};

} // namespace Play
