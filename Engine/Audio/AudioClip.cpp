/*
 * Checks a wave file's header on opening and then reads samples from the file on demand, wrapping
 * at the end.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <bit>

#include <fcntl.h>
#include <fmt/format.h>

#include "Engine/Core/Exception.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Wave files are read as they are.");

constexpr std::size_t FRAME_BYTES = 2 * sizeof(std::int16_t);

/// The plain form of header, which is what the sound generator writes.
struct WaveHeader {
    using Tag = std::array<char, 4>;

    // At least one whole frame is required, since `Read` divides by the number of frames. The
    // samples must follow the 44 header bytes directly; a file with another chunk in between is
    // refused.
    bool IsPlayable() const {
        return Kind == Tag{'W', 'A', 'V', 'E'} && Data == Tag{'d', 'a', 't', 'a'} && Encoding == 1 && Channels == 2 &&
               SampleBits == 16 && SampleRate > 0 && SampleRate <= 192'000 && DataBytes >= FRAME_BYTES;
    }

    Tag Container;
    std::uint32_t FileBytes;
    Tag Kind, Format;
    std::uint32_t FormatBytes;
    std::uint16_t Encoding, Channels;
    std::uint32_t SampleRate, BytesPerSecond;
    std::uint16_t FrameBytes, SampleBits;
    Tag Data;
    std::uint32_t DataBytes;
};

} // namespace

AudioClip::AudioClip(const std::filesystem::path& path) : m_file(path, O_RDONLY) {
    WaveHeader header{};
    m_file.ReadAt(0, std::as_writable_bytes(std::span(&header, 1)));
    if (!header.IsPlayable()) throw Exception(fmt::format("The sound {} is empty or not 16-bit stereo", path.string()));
    m_frames = header.DataBytes / FRAME_BYTES;
    m_sampleRate = static_cast<int>(header.SampleRate);
}

void AudioClip::Read(std::size_t frame, std::span<std::int16_t> samples) const {
    std::ranges::fill(samples, 0);
    // Each pass reads up to the end of the clip at most, and the next starts at frame 0: from
    // frame 90 of 100, a request for 40 samples takes 20 from the end and 20 from the start.
    for (frame %= m_frames; !samples.empty(); frame = 0) {
        const std::span stretch = samples.first(std::min(samples.size(), 2 * (m_frames - frame)));
        m_file.ReadAt(sizeof(WaveHeader) + frame * FRAME_BYTES, std::as_writable_bytes(stretch));
        samples = samples.subspan(stretch.size());
    }
}

} // namespace Engine
