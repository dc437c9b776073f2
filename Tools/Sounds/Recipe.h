#pragma once

#include <span>

#include "Tools/Sounds/Score.h"

namespace Sounds {

/// How wet a sound is: the length of its echoes and their level.
struct Space {
    float seconds;
    float level;
};

/// Everything needed to make one clip. All of them keep to the notes of D major, so that any effect sits well on any
/// of the music.
struct Recipe {
    const char* name;
    /// Of the loudest sample, below full scale.
    float peakDecibels;
    Space space;
    /// Zero for a sound that plays once.
    float loopSeconds;
    void (*compose)(Score&);
};

std::span<const Recipe> Effects();
std::span<const Recipe> Music();

} // namespace Sounds
