#pragma once

#include <string_view>

#include "Tools/Sounds/Chance.h"
#include "Tools/Sounds/Track.h"

namespace Sounds {

/// How one line of a score is played.
struct Player {
    Instrument instrument;
    float level;
    /// Seconds that each note sounds on after its written length.
    float ring;
};

/// The pitch of a note such as "D5", "F#4" or "Bb3".
float Hertz(std::string_view note);
/// The pitches of notes separated by blanks.
std::vector<float> Pitches(std::string_view notes);

/// Writes notes, chords and water onto a track. Times are in beats, which are seconds unless a tempo is set.
class Score {
public:
    explicit Score(unsigned seed) : m_chance(seed) {}

    void SetTempo(float beatsPerMinute) { m_beatSeconds = 60 / beatsPerMinute; }

    void Note(const Player& player, float at, float hertz, float beats = 0);
    /// Notes one after the other, each `step` beats long unless it says otherwise: "D5 F#5:2 -:1 | A5". A dash
    /// is a rest, and bar lines are for the reader.
    void Melody(const Player& player, float at, float step, std::string_view notes);
    void Chord(const Player& player, float at, float beats, std::string_view notes);
    /// `count` notes picked from `notes`, spread loosely over `beats`.
    void Scatter(const Player& player, float at, float beats, int count, std::string_view notes);

    /// A stream of bubbles whose pitch drifts between the two given.
    void Bubbles(float at, float beats, int count, float fromHertz, float toHertz, float level);
    /// Moving water, different on each side so that it surrounds the listener.
    void Water(float at, float beats, float fromHertz, float toHertz, float level, float peak = 0.5f);
    void Slide(float at, float beats, std::string_view from, std::string_view to, float level);

    Chance& Dice() { return m_chance; }
    Track TakeTrack() { return std::move(m_track); }

private:
    Track m_track;
    Chance m_chance;
    float m_beatSeconds = 1;
};

} // namespace Sounds
