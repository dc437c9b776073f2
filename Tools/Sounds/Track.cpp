/*
 * Mixes mono notes into two channels of equal length, then finishes the recording and writes it as
 * 16-bit WAVE. Reverberation smears a copy of the dry sound with Diffuse and feeds it to eight
 * Echo delay lines that feed one another. Trimming and normalising both measure against Peak, so
 * their result depends on what was added before.
 */
#include "Tools/Sounds/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

/// One wall of the reverberating space: it returns what it was given later, quieter and duller.
class Echo {
public:
    // The gain is chosen so that repeated passes reach 0.001, or -60 dB, after `decaySeconds`,
    // whatever the length of the line. Longer lines are passed less often and so lose more each
    // time.
    Echo(std::size_t frames, float decaySeconds)
        : m_line(frames), m_gain(std::pow(0.001f, static_cast<float>(frames) / (decaySeconds * SAMPLE_RATE))) {}

    // Must come before Write in each frame: both use m_position, which Write overwrites and moves
    // on, so a sample returns exactly m_line.size() frames later. The running average takes away
    // more of the high frequencies on each pass.
    float Read() {
        m_dulled += 0.55f * (m_line[m_position] * m_gain - m_dulled);
        return m_dulled;
    }

    void Write(float sample) {
        m_line[m_position] = sample;
        if (++m_position == m_line.size()) m_position = 0;
    }

private:
    Samples m_line;
    float m_gain;
    float m_dulled = 0;
    std::size_t m_position = 0;
};

/// Smears a sound in time without colouring it, so that single echoes cannot be told apart.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float GAIN = 0.6f;
    Samples line(delay);
    std::size_t position = 0;
    for (float& sample : samples) {
        const float delayed = line[position];
        line[position] = sample + GAIN * delayed;
        sample = delayed - GAIN * line[position];
        if (++position == delay) position = 0;
    }
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    // Lowest byte first: 300 in two bytes becomes 0x2C, 0x01.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

void Track::Add(float atSeconds, const Samples& note, float level, float pan) {
    const std::size_t start = ToFrames(atSeconds);
    Resize(std::max(Frames(), start + note.size()));
    // Keeps the power constant across the pan, as the squares of cosine and sine add up to 1: the
    // centre gives each side about 0.71, and -1 gives the left all.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const std::array gains{level * std::cos(angle), level * std::sin(angle)};
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < note.size(); ++i) m_channels[side][start + i] += note[i] * gains[side];
    }
}

void Track::Reverberate(float seconds, float level) {
    // Room for the echoes to ring out, with some to spare beyond the -60 dB point.
    Resize(Frames() + ToFrames(seconds * 1.3f));
    // The walls are fed from this copy because the loop below adds echoes to m_channels as it
    // goes.
    std::array<Samples, 2> diffused = m_channels;
    for (std::size_t side = 0; side < 2; ++side) {
        for (const std::size_t delay : {113, 251, 397, 587}) Diffuse(diffused[side], delay + 18 * side);
    }

    std::vector<Echo> walls;
    // Lengths without a common factor keep the echoes from falling together. Their number must
    // match the size of `returned`.
    for (const std::size_t frames : {1123, 1381, 1627, 1913, 2251, 2579, 2963, 3331}) {
        walls.emplace_back(frames, seconds);
    }

    std::array<float, 8> returned{};
    for (std::size_t i = 0; i < Frames(); ++i) {
        // All walls are read before any is written, since the shared part needs all eight values
        // of this frame.
        for (std::size_t wall = 0; wall < walls.size(); ++wall) returned[wall] = walls[wall].Read();
        // Each wall also hears all the others, mixed so that no energy is gained or lost.
        const float shared = std::reduce(returned.begin(), returned.end()) * 2 / returned.size();
        for (std::size_t wall = 0; wall < walls.size(); ++wall) {
            // Even walls serve the left and odd ones the right; walls 2, 3, 6 and 7 take their
            // input inverted, so each side has two of either sign.
            const float sign = wall & 2 ? -1.f : 1.f;
            walls[wall].Write(returned[wall] - shared + sign * diffused[wall % 2][i]);
            m_channels[wall % 2][i] += returned[wall] * level * 0.5f;
        }
    }
}

void Track::FoldIntoLoop(float seconds) {
    const std::size_t length = ToFrames(seconds);
    for (Samples& channel : m_channels) {
        // With a loop of 10 s, a sound at 12.5 s is added at 2.5 s; a tail longer than the loop
        // wraps round repeatedly. A shorter recording is padded with silence by Resize.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    Resize(length);
}

void Track::Trim() {
    // About 54 dB below the peak. Both sides must be under it for a frame to go.
    const float floor = Peak() * 0.002f;
    std::size_t length = Frames();
    while (length > 0 && std::abs(m_channels[0][length - 1]) < floor && std::abs(m_channels[1][length - 1]) < floor) {
        --length;
    }
    Resize(length);

    const std::size_t fade = std::min(length, ToFrames(0.03f));
    for (Samples& channel : m_channels) {
        for (std::size_t i = 0; i < fade; ++i) {
            // Runs backwards from the last sample, which becomes exactly zero, so that the cut
            // makes no click.
            channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
}

void Track::Normalise(float decibels) {
    // `decibels` is signed: 0 is full scale and -6 about half of it. One gain for both sides keeps
    // the stereo balance.
    const float gain = std::pow(10.f, decibels / 20) / Peak();
    for (Samples& channel : m_channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void Track::WriteWave(const std::filesystem::path& path) const {
    constexpr std::size_t BYTES_PER_FRAME = 4;
    const std::size_t dataSize = Frames() * BYTES_PER_FRAME;
    std::string bytes = "RIFF";
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format block, 8 for the data
    // header, then the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4); // size of the format block
    AppendLittleEndian(bytes, 1, 2);  // uncompressed
    AppendLittleEndian(bytes, m_channels.size(), 2);
    AppendLittleEndian(bytes, SAMPLE_RATE, 4);
    AppendLittleEndian(bytes, SAMPLE_RATE * BYTES_PER_FRAME, 4);
    AppendLittleEndian(bytes, BYTES_PER_FRAME, 2);
    AppendLittleEndian(bytes, 16, 2); // bits per sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (std::size_t i = 0; i < Frames(); ++i) {
        for (const Samples& channel : m_channels) {
            // Relies on samples within -1 to 1. The cast keeps the two's complement bits: -1
            // becomes -32767, stored as 0x01, 0x80.
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
        }
    }

    std::ofstream file(path, std::ios::binary);
    // Flushed here so that a failed write shows in the check below.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error("Cannot write " + path.string());
}

void Track::Resize(std::size_t frames) {
    for (Samples& channel : m_channels) channel.resize(frames);
}

float Track::Peak() const {
    float peak = 0;
    for (const Samples& channel : m_channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace Sounds
