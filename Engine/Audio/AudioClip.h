#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "Support/FileHandle.h"

namespace Engine {

/// A recording: 16-bit stereo, left and right by turns. It is read from its file as it plays, so that music takes
/// neither memory nor time to load.
class AudioClip {
public:
    /// Throws unless the file is a wave file in this form with something in it.
    explicit AudioClip(const std::filesystem::path& path);

    std::size_t Frames() const { return m_frames; }
    int SampleRate() const { return m_sampleRate; }

    /// Fills `samples` from that frame on, starting over at the end. What cannot be read is silence.
    void Read(std::size_t frame, std::span<std::int16_t> samples) const;

private:
    Support::FileHandle m_file;
    std::size_t m_frames = 0;
    int m_sampleRate = 0;
};

} // namespace Engine
