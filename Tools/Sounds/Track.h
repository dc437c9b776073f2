#pragma once

#include <array>
#include <filesystem>

#include "Tools/Sounds/Instruments.h"

namespace Sounds {

/// A stereo recording that grows as notes are laid onto it.
class Track {
public:
    /// `pan` runs from -1 (left) to 1 (right).
    void Add(float atSeconds, const Samples& note, float level, float pan = 0);

    /// Puts the recording in a dark, wide space whose echoes take `seconds` to die away.
    void Reverberate(float seconds, float level);
    /// Lays whatever rings on past `seconds` over the beginning, so that the end leads into the start without a seam.
    void FoldIntoLoop(float seconds);
    /// Drops the inaudible end.
    void Trim();
    /// Scales the loudest sample to `decibels` below full scale.
    void Normalise(float decibels);

    void WriteWave(const std::filesystem::path& path) const;

private:
    std::size_t Frames() const { return m_channels[0].size(); }
    void Resize(std::size_t frames);
    float Peak() const;

    std::array<Samples, 2> m_channels;
};

} // namespace Sounds
