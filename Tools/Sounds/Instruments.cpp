/*
 * Synthesises single notes as float samples. Ring adds up sine waves for the plucked, struck and
 * sustained voices, Bend draws one tone whose pitch moves, and Wash filters noise. The voices pass
 * their result through Faded, which brings both ends down to zero so that notes start and stop
 * without a click. Wash alone uses random numbers, drawn from the seed it is given, so equal
 * arguments give equal samples.
 */
#include "Tools/Sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "Tools/Sounds/Chance.h"

namespace Sounds {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr double RADIANS_PER_HERTZ = 2 * std::numbers::pi / SAMPLE_RATE;
constexpr float HIGHEST_HERTZ = 9000;

struct Overtone {
    float ratio;
    float level;
    /// How often it falls to 1/e over the note's length.
    float decay = 0;
};

Samples Ring(float hertz, float seconds, std::initializer_list<Overtone> overtones) {
    Samples note(ToFrames(seconds));
    for (const auto& [ratio, level, decay] : overtones) {
        // At 1760 Hz, Tine's overtone of 5.9 would lie at 10384 Hz and is left out. Anything above
        // half the sample rate, 16000 Hz, would fold back as a false lower tone.
        if (hertz * ratio > HIGHEST_HERTZ) continue;
        // A damped two-pole resonator gives a fading sine for two multiplications a sample.
        const double step = hertz * ratio * RADIANS_PER_HERTZ;
        // Over the whole note this scales the level by e^-decay, about 0.007 for a decay of 5. A
        // decay of 0 gives 1, a steady tone.
        const double damping = std::exp(-decay / static_cast<double>(note.size()));
        const double feedback = 2 * damping * std::cos(step);
        double current = 0;
        // Starting from 0 and this value, the recurrence below yields level * damping^n * sin(n *
        // step) for sample n.
        double next = level * damping * std::sin(step);
        for (float& sample : note) {
            sample += static_cast<float>(current);
            const double following = feedback * next - damping * damping * current;
            current = next;
            next = following;
        }
    }
    return note;
}

Samples Faded(Samples note, float inSeconds, float outSeconds) {
    const auto fade = [&](auto edge, float seconds) {
        // A fade longer than the note is cut to the note. At zero frames the loop does not run, so
        // nothing is divided by zero.
        const std::size_t frames = std::min(ToFrames(seconds), note.size());
        for (std::size_t i = 0; i < frames; ++i, ++edge) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            *edge *= t * t * (3 - 2 * t);
        }
    };
    fade(note.begin(), inSeconds);
    fade(note.rbegin(), outSeconds);
    return note;
}

/// A tone whose pitch is given for each moment, from 0 at its start to 1 at its end.
Samples Bend(float seconds, float warmth, auto hertzAt) {
    Samples note(ToFrames(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const auto sine = static_cast<float>(std::sin(phase));
        const auto cosine = static_cast<float>(std::cos(phase));
        // By the double and triple angle formulas, sine * 2 * cosine is the second harmonic and
        // sine * (3 - 4 * sine * sine) the third, so warmth scales both overtones.
        note[i] = sine + warmth * sine * (2 * cosine + 0.4f * (3 - 4 * sine * sine));
        // Adding up the phase step by step keeps the wave unbroken while its pitch changes.
        phase += hertzAt(static_cast<float>(i) / static_cast<float>(note.size())) * RADIANS_PER_HERTZ;
    }
    return note;
}

float Vibrato(float seconds, float rate, float depth) { return 1 + depth * std::sin(2 * PI * rate * seconds); }

} // namespace

std::size_t ToFrames(float seconds) {
    // Rounding matters because 0.7f lies slightly below 0.7: cutting off the fraction would give
    // 22399 frames instead of 22400.
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SAMPLE_RATE));
}

Samples Bubble(float hertz, float seconds) {
    Samples note = Bend(seconds, 0, [&](float t) { return hertz * (0.8f + 1.1f * t); });
    for (std::size_t i = 0; i < note.size(); ++i) {
        note[i] *= std::exp(-5 * static_cast<float>(i) / static_cast<float>(note.size()));
    }
    return Faded(std::move(note), 0.003f, seconds * 0.3f);
}

Samples Tine(float hertz, float seconds) {
    return Faded(Ring(hertz, seconds, {{1, 1, 5}, {2, 0.18f, 9}, {3, 0.05f, 16}, {5.9f, 0.07f, 45}}), 0.004f,
                 seconds * 0.3f);
}

Samples Glass(float hertz, float seconds) {
    return Faded(
        Ring(hertz, seconds, {{1, 0.7f, 4}, {1.003f, 0.3f, 4}, {2, 0.16f, 7}, {3.01f, 0.06f, 11}, {4.2f, 0.04f, 24}}),
        0.005f, seconds * 0.35f);
}

Samples Wood(float hertz, float seconds) {
    return Faded(Ring(hertz, seconds, {{1, 1, 7}, {2.3f, 0.35f, 14}, {3.9f, 0.16f, 24}}), 0.002f, seconds * 0.3f);
}

Samples Bass(float hertz, float seconds) {
    return Faded(Ring(hertz, seconds, {{1, 0.8f, 2.5f}, {2, 0.45f, 3.5f}, {3, 0.18f, 5}, {4, 0.06f, 8}}), 0.02f,
                 seconds * 0.4f);
}

Samples Pad(float hertz, float seconds) {
    return Faded(Ring(hertz, seconds,
                      {{1, 0.55f},
                       {1.0031f, 0.2f},
                       {0.9977f, 0.16f},
                       {2.002f, 0.16f},
                       {1.997f, 0.08f},
                       {3.003f, 0.05f},
                       {3.996f, 0.02f}}),
                 seconds * 0.35f, seconds * 0.45f);
}

Samples Voice(float hertz, float seconds) {
    return Faded(Bend(seconds, 0.14f, [&](float t) { return hertz * Vibrato(t * seconds, 4.8f, 0.008f * t); }),
                 std::min(0.18f, seconds * 0.3f), seconds * 0.55f);
}

Samples Glide(float fromHertz, float toHertz, float seconds) {
    const auto hertzAt = [&](float t) {
        // Raising the ratio to an eased power moves the pitch by musical intervals: from 220 to
        // 880 Hz it is at 440 halfway, before vibrato. Both pitches must be above zero.
        return fromHertz * std::pow(toHertz / fromHertz, t * t * (3 - 2 * t)) * Vibrato(t * seconds, 4, 0.006f);
    };
    return Faded(Bend(seconds, 0.25f, hertzAt), seconds * 0.45f, seconds * 0.45f);
}

Samples Wash(float fromHertz, float toHertz, float seconds, float peak, unsigned seed) {
    constexpr float WIDTH = 0.7f;
    Chance chance(seed);
    Samples note(ToFrames(seconds));
    const float sweep = std::pow(toHertz / fromHertz, 1 / static_cast<float>(note.size()));
    float tuning = 2 * PI * fromHertz / SAMPLE_RATE;
    float low = 0;
    float band = 0;
    float smoothed = 0;
    for (float& sample : note) {
        // This and the next line form a state variable filter. The order counts: low takes the
        // previous band, then band takes the new low.
        low += tuning * band;
        band += tuning * (chance.Between(-1, 1) - low - WIDTH * band);
        smoothed += std::min(1.f, 1.5f * tuning) * (band - smoothed);
        // A narrower band lets less noise through; this keeps low and high washes equally loud.
        sample = smoothed * 0.6f / std::sqrt(tuning);
        tuning *= sweep;
    }
    // The two fades share the whole length and meet at the peak: 1.5 seconds with a peak of 0.6
    // rise for 0.9 and fall for 0.6.
    return Faded(std::move(note), seconds * peak, seconds * (1 - peak));
}

} // namespace Sounds
