/*
 * Keeps a list of voices, each a clip with its position and two volume ramps, and adds them up in
 * `Render`. Orders change that list under the lock; `Render` copies it, mixes the copy unlocked,
 * writes the progress back, then removes ended voices and limits the sum. Only one thread may
 * render at a time, since the copy and the sample buffer are used without the lock.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float BUS_FADE_SECONDS = 0.03f;
constexpr float CEILING = 0.95f;
constexpr float LIMITER_RECOVERY_PER_FRAME = 2.0f / Mixer::SAMPLE_RATE;

} // namespace

Mixer::VoiceId Mixer::Play(const AudioClip& clip, const Playback& playback) {
    // Asked for before locking, because `BusVolume` takes the same mutex, which one thread cannot
    // lock twice.
    const float busVolume = BusVolume(playback.Bus);
    Ramp fade{.Value = 0};
    fade.MoveTo(1, playback.FadeInSeconds);

    const std::scoped_lock lock(m_mutex);
    m_voices.push_back({++m_lastId, &clip, playback, fade, {busVolume, busVolume}});
    return m_lastId;
}

void Mixer::FadeOut(VoiceId id, float seconds) {
    const std::scoped_lock lock(m_mutex);
    const auto voice = std::ranges::find(m_voices, id, &Voice::Id);
    if (voice != m_voices.end()) voice->Fade.MoveTo(0, seconds);
}

void Mixer::StopAll() {
    const std::scoped_lock lock(m_mutex);
    m_voices.clear();
}

float Mixer::BusVolume(const std::string& bus) {
    const std::scoped_lock lock(m_mutex);
    return m_busVolumes.try_emplace(bus, 1.0f).first->second;
}

void Mixer::SetBusVolume(const std::string& bus, float volume) {
    const std::scoped_lock lock(m_mutex);
    m_busVolumes[bus] = volume;
    for (Voice& voice : m_voices) {
        if (voice.Settings.Bus == bus) voice.BusVolume.MoveTo(volume, BUS_FADE_SECONDS);
    }
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    {
        const std::scoped_lock lock(m_mutex);
        m_mixing.assign(m_voices.begin(), m_voices.end());
    }
    // The clips are read from disk, which must not hold up the game's orders meanwhile.
    for (Voice& voice : m_mixing) voice.AddTo(output, m_samples);

    const std::scoped_lock lock(m_mutex);
    for (const Voice& mixed : m_mixing) {
        // Orders given meanwhile keep their targets; the volumes go on from where the mixing left them.
        const auto voice = std::ranges::find(m_voices, mixed.Id, &Voice::Id);
        // A voice cleared meanwhile stays gone; one added meanwhile is not in the copy and starts
        // with the next stretch.
        if (voice == m_voices.end()) continue;
        voice->Position = mixed.Position;
        voice->Fade.Value = mixed.Fade.Value;
        voice->BusVolume.Value = mixed.BusVolume.Value;
    }
    std::erase_if(m_voices, [](const Voice& voice) { return voice.HasEnded(); });
    Limit(output);
}

// The gain falls at once and recovers slowly: a peak of 1.9 halves it, so that 0.95 comes out, and
// the way back to 1 takes 8,000 frames, a quarter of a second. Both sides share it, which keeps
// their balance.
void Mixer::Limit(std::span<float> output) {
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        const float loudest = std::max({std::abs(output[i]), std::abs(output[i + 1]), CEILING});
        m_limiterGain = std::min(m_limiterGain + LIMITER_RECOVERY_PER_FRAME, CEILING / loudest);
        output[i] *= m_limiterGain;
        output[i + 1] *= m_limiterGain;
    }
}

void Mixer::Ramp::MoveTo(float target, float seconds) {
    Target = target;
    // Sized for a change of 1: 0.03 seconds make 960 frames, so a change of 0.5 is done after 480.
    // The lower bound of one frame keeps 0 seconds from dividing by zero.
    Step = 1 / std::max(1.0f, seconds * SAMPLE_RATE);
}

// Clamping lands exactly on the target, which `HasEnded` needs for its test against 0.
float Mixer::Ramp::Next() { return Value = std::clamp(Target, Value - Step, Value + Step); }

void Mixer::Voice::AddTo(std::span<float> output, std::vector<std::int16_t>& samples) {
    const double stride = static_cast<double>(Settings.Speed) * Clip->SampleRate() / SAMPLE_RATE;
    // Pan only lowers the far side: 0.5 gives 0.5 on the left and 1 on the right.
    const float sides[] = {std::min(1.0f, 1 - Settings.Pan), std::min(1.0f, 1 + Settings.Pan)};
    const auto first = static_cast<std::size_t>(Position);
    // One frame more to blend towards, one for starting between two, and one for rounding.
    samples.resize(2 * (static_cast<std::size_t>(stride * static_cast<double>(output.size()) / 2) + 3));
    Clip->Read(first, samples);

    for (std::size_t i = 0; i + 1 < output.size() && !HasEnded(); i += 2, Position += stride) {
        const std::size_t frame = static_cast<std::size_t>(Position) - first;
        const auto between = static_cast<float>(Position - std::floor(Position));
        const float gain = Fade.Next() * BusVolume.Next() / -INT16_MIN;
        for (std::size_t side = 0; side < 2; ++side) {
            const float from = samples[frame * 2 + side];
            const float to = samples[frame * 2 + 2 + side];
            output[i + side] += (from + (to - from) * between) * gain * sides[side];
        }
    }
    // Wrapped only after the stretch, since the loop above counts its frames from `first`.
    if (Settings.Loops) Position = std::fmod(Position, static_cast<double>(Clip->Frames()));
}

bool Mixer::Voice::HasEnded() const {
    return (!Settings.Loops && Position >= static_cast<double>(Clip->Frames())) ||
           (Fade.Target == 0 && Fade.Value == 0);
}

} // namespace Engine
