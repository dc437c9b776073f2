#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Exception.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

namespace Engine {

AudioClip AudioClip::Load(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size))
        throw Exception(fmt::format("Cannot read the sound {}: {}", path.string(), SDL_GetError()));
    const std::unique_ptr<Uint8, void (*)(Uint8*)> release(bytes, SDL_FreeWAV);

    AudioClip clip{std::vector<std::int16_t>(size / sizeof(std::int16_t)), format.freq};
    if (format.format != AUDIO_S16SYS || format.channels != 2 || clip.Frames() == 0)
        throw Exception(fmt::format("The sound {} is empty or not 16-bit stereo", path.string()));
    std::memcpy(clip.Samples.data(), bytes, clip.Samples.size() * sizeof(std::int16_t));
    return clip;
}

} // namespace Engine
