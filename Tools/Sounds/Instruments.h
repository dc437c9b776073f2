#pragma once

#include <cstddef>
#include <vector>

/// The voices that every sound is built from. Each returns one mono note that starts and ends in silence.
namespace Sounds {

constexpr int SAMPLE_RATE = 32'000;

using Samples = std::vector<float>;
using Instrument = Samples (*)(float hertz, float seconds);

std::size_t ToFrames(float seconds);

/// An air bubble: a short ring whose pitch rises as it nears the surface.
Samples Bubble(float hertz, float seconds);
/// A plucked metal tine, round and close.
Samples Tine(float hertz, float seconds);
/// A struck glass that shimmers as it fades.
Samples Glass(float hertz, float seconds);
/// A muffled knock on hollow wood.
Samples Wood(float hertz, float seconds);
/// A deep, soft pluck with enough overtones to be heard on a small speaker.
Samples Bass(float hertz, float seconds);
/// A warm tone that swells and fades, for chords.
Samples Pad(float hertz, float seconds);
/// A breathy tone with a slow vibrato, for melodies that sing.
Samples Voice(float hertz, float seconds);

/// A tone that slides between two pitches, like a distant whale.
Samples Glide(float fromHertz, float toHertz, float seconds);
/// Moving water: noise through a sweeping band, loudest at `peak` (0 to 1) of its length.
Samples Wash(float fromHertz, float toHertz, float seconds, float peak, unsigned seed);

} // namespace Sounds
