#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// A recording in memory: 16-bit stereo, left and right by turns.
struct AudioClip {
    std::vector<std::int16_t> Samples;
    int SampleRate = 0;

    /// Throws unless the file is a wave file in this form with something in it.
    static AudioClip Load(const std::filesystem::path& path);

    std::size_t Frames() const { return Samples.size() / 2; }
};

} // namespace Engine
