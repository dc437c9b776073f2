/*
 * Turns event names into voices of one mixer and connects that mixer to an SDL device or to a
 * caller that captures the signal. The event table is loaded at the first lookup; an event picks
 * its clip by a global parameter, and the clip is opened once and kept for later plays. Started
 * loops are remembered, so that a change of parameter can move them to another clip. All functions
 * share one state, which the device's thread enters only through the mixer.
 */
#include "Engine/Audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <alsa/asoundlib.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/Fields.h"
#include "Engine/Time/Random.h"

namespace Engine {
namespace {

/// One entry of Sounds.json.
struct AudioEvent {
    static void Describe(Fields<AudioEvent>& fields) {
        fields.Add("Bus", &AudioEvent::Bus);
        fields.Add("Clips", &AudioEvent::Clips);
        fields.Add("Parameter", &AudioEvent::Parameter);
        fields.Add("Loops", &AudioEvent::Loops);
        fields.Add("FadeSeconds", &AudioEvent::FadeSeconds);
        fields.Add("PitchSpread", &AudioEvent::PitchSpread);
    }

    // The parameter is held to the range of the clips and cut to a whole number: with three clips,
    // 1.7 gives clip 1, 9 gives clip 2 and -3 gives clip 0. An event without clips would throw
    // here, but `Find` lets none through.
    const std::string& CurrentClip() const {
        const float last = static_cast<float>(Clips.size()) - 1.0f;
        return Clips.at(static_cast<size_t>(std::fmax(0.0f, std::fmin(Audio::Parameter(Parameter), last))));
    }

    std::string Bus;
    std::vector<std::string> Clips;
    /// The global parameter that chooses among the clips.
    std::string Parameter;
    bool Loops = false;
    float FadeSeconds = 0.0f;
    /// Semitones up or down, so that a sound that comes often does not wear.
    float PitchSpread = 0.0f;
};

struct Loop {
    const AudioEvent* Event;
    float Pan;
    std::string Clip;
    Mixer::VoiceId Voice;
};

struct AudioState {
    const AudioEvent* Find(const std::string& name) {
        // Not changed once it is filled, so the pointers handed out, which the loops keep, stay
        // valid.
        if (Events.empty()) Events = Assets::Load<decltype(Events)>("Sounds.json");
        const auto found = Events.find(name);
        if (found != Events.end() && !found->second.Clips.empty()) return &found->second;
        Log::Warning("[Audio] There is no event \"{}\", or it has no clips.", name);
        return nullptr;
    }

    Mixer::VoiceId Play(const AudioEvent& event, float pan) {
        Mixer::VoiceId voice = 0;
        // Voice 0 stands for no sound: the mixer counts from 1, so fading it out does nothing.
        if (!HasOutput) return voice;
        // A damaged sound file is no reason to fail the button that asked for it.
        Guard([&] {
            // Twelve semitones are an octave: a draw of 12 doubles the speed, one of -12 halves
            // it.
            const float speed = std::exp2(Luck.Range(-event.PitchSpread, event.PitchSpread) / 12.0f);
            voice = Mix.Play(Clip(event.CurrentClip()), {event.Bus, event.Loops, event.FadeSeconds, speed, pan});
        });
        return voice;
    }

    // Voices keep a pointer to their clip, so entries are never removed, and a map leaves them in
    // place as it grows. A file that the clip's constructor rejects leaves no entry and is tried
    // again at the next call.
    const AudioClip& Clip(const std::string& name) {
        if (!Clips.contains(name)) Clips.try_emplace(name, Assets::Locate("Sounds/" + name + ".wav"));
        return Clips.at(name);
    }

    std::map<std::string, AudioEvent> Events;
    std::map<std::string, AudioClip> Clips;
    std::map<std::string, float> Parameters;
    std::map<Audio::Instance, Loop> Loops;
    std::uint64_t LoopsStarted = 0;
    Mixer Mix;
    RandomStream Luck;
    SDL_AudioDeviceID Device = 0;
    // Stays true through a pause, which closes the device, so that the return knows to open it
    // again.
    bool UsesDevice = false;
    bool HasOutput = false;
};

AudioState& State() { return Immortal<AudioState>(); }

void FillDeviceBuffer(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

/// ALSA writes every step of a failed search for a card to standard error. SDL's error says what failed.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Empty once the device plays; otherwise why it does not.
std::string StartDevice(AudioState& state) {
    snd_lib_error_set_handler(IgnoreAlsaError);
    const SDL_AudioSpec format{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 512,
                               .callback = FillDeviceBuffer,
                               .userdata = &state.Mix};
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No change of format is allowed, so SDL converts where the hardware differs and the mixer
        // can count on stereo floats at its own rate.
        state.Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (state.Device == 0) {
        // Copied before the next SDL call, which may replace the message.
        const std::string error = SDL_GetError();
        Log::Info("[Audio] Playing without sound: {}", error);
        return SDL_GetNumAudioDevices(0) == 0 ? "no sound device was found" : error;
    }
    SDL_PauseAudioDevice(state.Device, 0);
    return "";
}

void StopDevice(AudioState& state) {
    if (state.Device != 0) SDL_CloseAudioDevice(std::exchange(state.Device, 0));
}

} // namespace

std::optional<std::string> Audio::OpenDevice() {
    std::string silence = StartDevice(State());
    State().HasOutput = State().UsesDevice = silence.empty();
    if (silence.empty()) return std::nullopt;
    return silence;
}

void Audio::OpenCapture() { State().HasOutput = true; }

std::vector<float> Audio::Capture(double seconds) {
    std::vector<float> signal(2 * static_cast<size_t>(seconds * Mixer::SAMPLE_RATE));
    State().Mix.Render(signal);
    return signal;
}

void Audio::Close() {
    AudioState& state = State();
    StopDevice(state);
    state.HasOutput = state.UsesDevice = false;
    state.Loops.clear();
    state.Mix.StopAll();
}

// `HasOutput` stays true during a pause, so a sound asked for then waits in the mixer until the
// device is back. If reopening fails, the next call with false tries again.
void Audio::SetPaused(bool isPaused) {
    AudioState& state = State();
    // A device that is merely paused would still be fed silence sixty times a second.
    if (isPaused) return StopDevice(state);
    if (state.UsesDevice && state.Device == 0) state.HasOutput = StartDevice(state).empty();
}

void Audio::PlayOneShot(const std::string& event, float pan) {
    if (const AudioEvent* found = State().Find(event)) State().Play(*found, pan);
}

Audio::Instance Audio::Start(const std::string& event, float pan) {
    AudioState& state = State();
    // Counted up even for an unknown event, whose number then matches no loop in `Stop`.
    const Instance instance{++state.LoopsStarted};
    if (const AudioEvent* found = state.Find(event)) {
        state.Loops[instance] = {found, pan, found->CurrentClip(), state.Play(*found, pan)};
    }
    return instance;
}

void Audio::Stop(Instance instance) {
    if (const auto loop = State().Loops.extract(instance)) {
        State().Mix.FadeOut(loop.mapped().Voice, loop.mapped().Event->FadeSeconds);
    }
}

float Audio::BusVolume(const std::string& bus) { return State().Mix.BusVolume(bus); }

void Audio::SetBusVolume(const std::string& bus, float volume) { State().Mix.SetBusVolume(bus, volume); }

float Audio::Parameter(const std::string& name) { return State().Parameters[name]; }

// The value is stored first because `CurrentClip` reads it. Clips are compared by name, so with
// three clips a step from 1.2 to 1.8 leaves the loop alone, while one to 2 fades the old clip out
// and the new one in over the same `FadeSeconds`.
void Audio::SetParameter(const std::string& name, float value) {
    AudioState& state = State();
    state.Parameters[name] = value;
    for (auto& [instance, loop] : state.Loops) {
        if (loop.Clip == loop.Event->CurrentClip()) continue;
        state.Mix.FadeOut(loop.Voice, loop.Event->FadeSeconds);
        loop.Clip = loop.Event->CurrentClip();
        loop.Voice = state.Play(*loop.Event, loop.Pan);
    }
}

} // namespace Engine
