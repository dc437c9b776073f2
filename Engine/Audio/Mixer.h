#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// Sums the playing clips into one stereo signal. No volume ever jumps, which would click, and the sum never clips.
/// The game gives it orders on the main thread while the sound device pulls the signal on its own.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 32'000;
    using VoiceId = std::uint64_t;

    struct Playback {
        std::string Bus;
        bool Loops = false;
        float FadeInSeconds = 0;
        /// 2 plays an octave higher.
        float Speed = 1;
        /// From -1 (left) to 1 (right).
        float Pan = 0;
    };

    /// The clip must outlive the mixer.
    VoiceId Play(const AudioClip& clip, const Playback& playback);
    void FadeOut(VoiceId id, float seconds);
    void StopAll();

    float BusVolume(const std::string& bus);
    void SetBusVolume(const std::string& bus, float volume);

    /// Fills `output` with the next stretch of the signal, left and right by turns.
    void Render(std::span<float> output);

private:
    /// A volume on its way to another.
    struct Ramp {
        float Value = 1;
        float Target = 1;
        float Step = 0;

        void MoveTo(float target, float seconds);
        float Next();
    };

    struct Voice {
        VoiceId Id;
        const AudioClip* Clip;
        Playback Settings;
        Ramp Fade;
        Ramp BusVolume;
        double Position = 0;

        void AddTo(std::span<float> output, std::vector<std::int16_t>& samples);
        bool HasEnded() const;
    };

    void Limit(std::span<float> output);

    std::mutex m_mutex;
    std::vector<Voice> m_voices;
    /// The sound device's copy of the voices, which it mixes without holding the lock.
    std::vector<Voice> m_mixing;
    std::map<std::string, float> m_busVolumes;
    /// The stretch of a clip that is being mixed.
    std::vector<std::int16_t> m_samples;
    VoiceId m_lastId = 0;
    float m_limiterGain = 1;
};

} // namespace Engine
