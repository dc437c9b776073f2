/*
 * Turns written notes into sound: text is split into words, words become pitches, and Note gives
 * each a level, a pan and a length. Melodies, chords, scattered notes and bubbles all end in Note,
 * while water and slides go to the track directly. Times stay in beats until m_beatSeconds
 * converts them for Track::Add. Random choices share one m_chance, so an added or reordered draw
 * shifts those after it.
 */
#include "Tools/Sounds/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        if (word != "|") words.push_back(word);
    }
    return words;
}

} // namespace

float Hertz(std::string_view note) {
    // The index in this string is the number of semitones above C, with blanks for the black keys.
    // F#4 gives 5 + 1 + 0 - 9 = -3, three semitones below A4, or about 370 Hz.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos || note.size() < 2) {
        throw std::invalid_argument("No such note: " + std::string(note));
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int semitonesAboveA4 = static_cast<int>(letter) + accidental + 12 * (note.back() - '4') - 9;
    return 440 * std::exp2(static_cast<float>(semitonesAboveA4) / 12);
}

std::vector<float> Pitches(std::string_view notes) {
    std::vector<float> pitches;
    for (const std::string& note : Words(notes)) pitches.push_back(Hertz(note));
    return pitches;
}

void Score::Note(const Player& player, float at, float hertz, float beats) {
    // No two notes quite alike, as from a hand; low ones stay in the middle.
    const float level = player.level * m_chance.Between(0.85f, 1);
    const float pan = m_chance.Between(-0.45f, 0.45f) * std::min(1.f, hertz / 600);
    m_track.Add(at * m_beatSeconds, player.instrument(hertz, beats * m_beatSeconds + player.ring), level, pan);
}

void Score::Melody(const Player& player, float at, float step, std::string_view notes) {
    for (const std::string& word : Words(notes)) {
        const std::size_t colon = word.find(':');
        // With a step of 0.5, "F#5:2" lasts one beat and "F#5" half a beat. A rest is silent but
        // still moves `at` on.
        const float beats = colon == std::string::npos ? step : step * std::stof(word.substr(colon + 1));
        if (word.front() != '-') Note(player, at, Hertz(word.substr(0, colon)), beats);
        at += beats;
    }
}

void Score::Chord(const Player& player, float at, float beats, std::string_view notes) {
    for (const float hertz : Pitches(notes)) Note(player, at, hertz, beats);
}

void Score::Scatter(const Player& player, float at, float beats, int count, std::string_view notes) {
    const std::vector<float> pitches = Pitches(notes);
    for (int i = 0; i < count; ++i) {
        // Each note starts in the first 70% of its own slot, which keeps them in order: with a
        // count of 4, the second starts between 0.25 and 0.425 of the way.
        const float progress = (static_cast<float>(i) + m_chance.Between(0, 0.7f)) / static_cast<float>(count);
        Note(player, at + beats * progress, pitches[m_chance.Below(pitches.size())]);
    }
}

void Score::Bubbles(float at, float beats, int count, float fromHertz, float toHertz, float level) {
    for (int i = 0; i < count; ++i) {
        const float progress = (static_cast<float>(i) + m_chance.Between(0, 0.9f)) / static_cast<float>(count);
        // Drifts by equal ratios, not equal hertz: from 200 to 800, halfway is 400 before the
        // random spread.
        const float hertz = fromHertz * std::pow(toHertz / fromHertz, progress) * m_chance.Between(0.8f, 1.25f);
        // Beats stay zero, so the ring is the whole length: 0.14 s at 300 Hz, less for higher
        // bubbles.
        Note({Bubble, level * m_chance.Between(0.4f, 1), 0.04f + 30 / hertz}, at + beats * progress, hertz);
    }
}

void Score::Water(float at, float beats, float fromHertz, float toHertz, float level, float peak) {
    for (const float pan : {-0.8f, 0.8f}) {
        m_track.Add(at * m_beatSeconds, Wash(fromHertz, toHertz, beats * m_beatSeconds, peak, m_chance.Seed()), level,
                    pan);
    }
}

void Score::Slide(float at, float beats, std::string_view from, std::string_view to, float level) {
    m_track.Add(at * m_beatSeconds, Glide(Hertz(from), Hertz(to), beats * m_beatSeconds), level,
                m_chance.Between(-0.5f, 0.5f));
}

} // namespace Sounds
