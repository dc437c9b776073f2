/*
 * Composes three pieces of music and three ambiences, all of them loops, and lists them for
 * Music(). The pieces set a tempo and count in beats: a running position walks through the bars
 * and lays down chords and bass, then melodies are placed over them at fixed beats. The ambiences
 * set no tempo, count in seconds and overlap swells of water around the loop. The table states the
 * pieces' lengths separately, so a change of bars or tempo must be made there too.
 */
#include "Tools/Sounds/Recipe.h"

namespace Sounds {
namespace {

struct Harmony {
    std::string_view bass;
    /// Four notes, lowest first.
    std::string_view chord;
};

constexpr Harmony D{"D2", "A3 D4 E4 F#4"};
constexpr Harmony D_OVER_F_SHARP{"F#2", "A3 D4 F#4 A4"};
constexpr Harmony E_MINOR{"E2", "G3 B3 D4 F#4"};
constexpr Harmony F_SHARP_MINOR{"F#2", "A3 C#4 E4 F#4"};
constexpr Harmony F_SHARP{"F#2", "A#3 C#4 E4 F#4"};
constexpr Harmony G{"G2", "G3 B3 D4 F#4"};
constexpr Harmony A_SUSPENDED{"A2", "A3 B3 D4 E4"};
constexpr Harmony A{"A2", "A3 C#4 E4 A4"};
constexpr Harmony B_MINOR{"B2", "F#3 B3 D4 F#4"};

/// The open water: three verses of eight slow bars. The first only sways, the second sings, the third answers.
void ComposeDefault(Score& score) {
    // 24 bars of 4 beats make 96 beats, which at 72 a minute last 80 seconds, the length in the
    // table.
    constexpr Harmony BARS[] = {D,
                                B_MINOR,
                                G,
                                A_SUSPENDED,
                                D_OVER_F_SHARP,
                                B_MINOR,
                                E_MINOR,
                                A_SUSPENDED, //
                                D,
                                B_MINOR,
                                G,
                                A_SUSPENDED,
                                D_OVER_F_SHARP,
                                B_MINOR,
                                E_MINOR,
                                A_SUSPENDED, //
                                G,
                                A,
                                F_SHARP_MINOR,
                                B_MINOR,
                                E_MINOR,
                                G,
                                A_SUSPENDED,
                                A};
    // Pairs of a beat within the bar and an index into the chord's pitches. Index 3 is used and
    // the lookup is unchecked, so a chord of fewer than four notes would be read past its end.
    constexpr std::pair<float, std::size_t> SWAY[] = {{0, 0}, {0.5f, 1}, {1, 3}, {1.5f, 2}, {2.5f, 3}, {3, 1}};

    score.SetTempo(72);
    float at = 0;
    for (const auto& [bass, chord] : BARS) {
        score.Chord({Pad, 0.13f, 2.2f}, at, 4, chord);
        score.Note({Bass, 0.3f, 0.8f}, at, Hertz(bass), 4);
        const std::vector<float> pitches = Pitches(chord);
        for (const auto& [beat, note] : SWAY) score.Note({Tine, 0.2f, 1.6f}, at + beat, pitches[note]);
        at += 4;
    }
    // These four bars start at beat 16, halfway through the first verse, and end at 32, where the
    // next melody begins. A dash is a rest: two beats of it and two of A5 fill the first bar.
    score.Melody({Glass, 0.2f, 2.5f}, 16, 1, "-:2 A5:2 | F#5:4 | -:2 G5 F#5 | E5:4");
    score.Melody({Glass, 0.36f, 2}, 32, 1,
                 "F#5:1.5 A5:0.5 E5:2 | D5 E5:0.5 F#5:0.5 B4:2 | D5:1.5 F#5:0.5 B5 A5 | E5:3 - | "
                 "F#5:1.5 A5:0.5 D6:2 | C#6 B5:0.5 A5:0.5 F#5:2 | G5:1.5 F#5:0.5 E5 D5 | E5:4");
    score.Melody({Voice, 0.15f, 0.4f}, 64, 1,
                 "B4:2 D5 F#5 | E5:3 C#5 | A4:2 C#5 E5 | D5:3 F#5 | G5:2 F#5 E5 | D5:2 B4 D5 | E5:4 | C#5:2 A4:2");
    score.Scatter({Glass, 0.05f, 2}, 64, 32, 12, "A5 B5 E6 F#6 A6");
}

/// Among the stars: chords that hang for two bars each, under far bells.
void ComposePrestige(Score& score) {
    constexpr Harmony CHORDS[] = {G, A, B_MINOR, D_OVER_F_SHARP, G, E_MINOR, B_MINOR, A_SUSPENDED};

    score.SetTempo(60);
    float at = 0;
    for (const auto& [bass, chord] : CHORDS) {
        score.Chord({Pad, 0.15f, 5}, at, 8, chord);
        score.Note({Pad, 0.22f, 4}, at, Hertz(bass), 8);
        const std::vector<float> pitches = Pitches(chord);
        for (std::size_t i = 0; i < 12; ++i) {
            // The chord is played one octave up, then two, then one again, so its G3 sounds as G4,
            // G5 and G4.
            const float octave = i % 8 < 4 ? 2.f : 4.f;
            // Falls from 0.13 to 0.042 at the twelfth note; an eighteenth would drop below zero.
            const float level = 0.13f - 0.008f * static_cast<float>(i);
            score.Note({Glass, level, 2.5f}, at + 1 + 0.5f * static_cast<float>(i), pitches[i % 4] * octave);
        }
        at += 8;
    }
    // The lengths count steps of 2 beats. Their sum of 28 takes the voice from beat 2 to 58, which
    // leaves it room to fade before the loop ends at 64.
    score.Melody({Voice, 0.1f, 1}, 2, 2, "B4 D5 C#5:3 E5 F#5:4 A5:2 F#5:2 | B5:2 A5 F#5 G5:2 E5:2 F#5:2 D5:2 E5:2");
}

/// Halloween: a tiptoeing waltz in B minor for a music box, taken up by a ghost.
void ComposeEvent(Score& score) {
    constexpr Harmony VERSE[] = {B_MINOR, B_MINOR, G,       F_SHARP, B_MINOR, B_MINOR, E_MINOR, F_SHARP,
                                 G,       D,       E_MINOR, B_MINOR, G,       E_MINOR, F_SHARP, B_MINOR};
    // Sixteen bars of three make 48 beats. The music box has the first 48 and the voice the next
    // 48, so together they fill the 96 beats of the loop.
    constexpr float VERSE_BEATS = 3 * std::size(VERSE);

    score.SetTempo(96);
    float at = 0;
    for (int verse = 0; verse < 2; ++verse) {
        for (const auto& [bass, chord] : VERSE) {
            score.Note({Bass, 0.4f, 0.3f}, at, Hertz(bass), 1);
            score.Chord({Pad, 0.06f, 1}, at, 3, chord);
            for (const float beat : {1.f, 2.f}) score.Chord({Wood, 0.11f, 0.4f}, at + beat, 0, chord);
            at += 3;
        }
    }
    score.Melody({Tine, 0.4f, 1.3f}, 0, 1,
                 "F#5 B5 F#5 | F5:0.5 F#5:0.5 D5:2 | G5 B5 G5 | F#5:2 C#5 | F#5 B5 D6 | C#6:0.5 B5:0.5 F#5:2 | "
                 "G5 E5 G5 | A#5:2 - | B5:1.5 A5:0.5 G5 | A5 F#5 D5 | G5:1.5 F#5:0.5 E5 | F#5 D5 B4 | "
                 "D5 G5 B5 | G5 E5 C#5 | F#5 C#5 A#4 | B4:3");
    score.Melody({Voice, 0.17f, 0.3f}, VERSE_BEATS, 1,
                 "B4:3 | D5:2 C#5 | B4:2 D5 | C#5:3 | D5:3 | F#5:2 F5 | E5:2 G5 | F#5:3 | "
                 "G5:3 | F#5:2 D5 | E5:3 | D5:2 B4 | D5:3 | E5:2 G4 | A#4:2 C#5 | B4:3");
    // Each group of 24 half-beat steps lasts 12 beats, so from beat 10 of the verse the bells
    // enter on the second beat of every fourth bar. The last group has just 4 steps and ends with
    // the verse.
    score.Melody({Glass, 0.1f, 1.5f}, VERSE_BEATS + 10, 0.5f,
                 "F#6 C#6 A#5:22 | C#6 E6 F#6:22 | F#6 D6 B5:22 | B5 D6 F#6");
}

constexpr float AMBIENCE_SECONDS = 36;

/// Overlapping swells, rising and falling by turns, that fill the whole loop.
void Current(Score& score, float lowHertz, float highHertz, float level) {
    // An even number keeps the alternation whole across the seam: the eighth swell falls and the
    // first rises.
    constexpr int SWELLS = 8;
    constexpr float STEP = AMBIENCE_SECONDS / SWELLS;
    for (int i = 0; i < SWELLS; ++i) {
        const bool rising = i % 2 == 0;
        // A swell lasts 9.9 seconds and the next starts after 4.5, so they overlap. The last runs
        // from 31.5 to 41.4, which is 5.4 beyond the end of the loop.
        score.Water(STEP * static_cast<float>(i), STEP * 2.2f, rising ? lowHertz : highHertz,
                    rising ? highHertz : lowHertz, level * score.Dice().Between(0.65f, 1));
    }
}

void ComposeDefaultAmbience(Score& score) {
    Current(score, 130, 340, 0.4f);
    Current(score, 500, 900, 0.05f);
    for (const float at : {2.f, 9.5f, 15.f, 23.f, 30.5f}) score.Bubbles(at, 1.4f, 9, 380, 1000, 0.45f);
    score.Bubbles(0, AMBIENCE_SECONDS, 22, 750, 750, 0.25f);
    score.Slide(17, 3.5f, "A3", "D4", 0.09f);
}

void ComposePrestigeAmbience(Score& score) {
    Current(score, 80, 150, 0.3f);
    Current(score, 1300, 2200, 0.035f);
    score.Scatter({Glass, 0.1f, 1.5f}, 0, AMBIENCE_SECONDS, 20, "A6 B6 D7 E7 F#7");
}

void ComposeEventAmbience(Score& score) {
    Current(score, 90, 220, 0.4f);
    Current(score, 350, 750, 0.1f);
    for (const float at : {4.f, 13.f, 21.f, 31.f}) score.Bubbles(at, 1.8f, 6, 170, 320, 0.6f);
    // Both slides lie between bursts of bubbles: this one from 7 to 11 seconds, the other from 25
    // to 29.5.
    score.Slide(7, 4, "F#4", "B3", 0.1f);
    score.Slide(25, 4.5f, "B3", "G4", 0.08f);
}

// A loop's length is its beats at its tempo.
constexpr Recipe MUSIC[] = {
    {"Music_Default", -12, {3.2f, 0.4f}, 96 * 60 / 72.f, ComposeDefault},
    {"Music_Prestige", -13, {5, 0.5f}, 64, ComposePrestige},
    {"Music_Event", -12, {2.4f, 0.35f}, 96 * 60 / 96.f, ComposeEvent},
    {"Ambience_Default", -22, {2.5f, 0.4f}, AMBIENCE_SECONDS, ComposeDefaultAmbience},
    {"Ambience_Prestige", -25, {5, 0.5f}, AMBIENCE_SECONDS, ComposePrestigeAmbience},
    {"Ambience_Event", -22, {3.5f, 0.45f}, AMBIENCE_SECONDS, ComposeEventAmbience},
};

} // namespace

std::span<const Recipe> Music() { return MUSIC; }

} // namespace Sounds
