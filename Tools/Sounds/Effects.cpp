/*
 * Describes the game's effect and click sounds as a table of recipes, which Effects() hands out.
 * An entry names its sound and gives a function that writes notes, water and bubbles into the
 * Score it is passed. The recipes share a few Players, so related sounds keep the same timbre.
 * None of them sets a tempo, and their times are in seconds. A loop has to fit the length in its
 * entry, while several reveals build up to a chord about one second in.
 */
#include "Tools/Sounds/Recipe.h"

namespace Sounds {
namespace {

constexpr Space NEAR{0.45f, 0.12f};
constexpr Space POOL{1.3f, 0.25f};
constexpr Space CAVERN{2.4f, 0.35f};
// A recipe's fourth value is the length of its loop in seconds; zero marks a sound that plays
// through once.
constexpr float ONCE = 0;

// The last number is how long a note rings beyond the length its call gives, so plucked and struck
// voices can be played with length 0. SWELL adds nothing and needs a length from the call.
constexpr Player DROP{Bubble, 1, 0.09f};
constexpr Player KNOCK{Wood, 0.8f, 0.12f};
constexpr Player TICK{Tine, 0.6f, 0.2f};
constexpr Player HARP{Tine, 0.55f, 0.9f};
constexpr Player CHIME{Glass, 0.45f, 1.5f};
constexpr Player GLINT{Glass, 0.12f, 0.8f};
constexpr Player SWELL{Pad, 0.22f, 0};
constexpr Player BOOM{Bass, 0.6f, 1.2f};

// No two of these notes are a semitone apart, so whichever ones a scatter picks sound well
// together.
constexpr std::string_view SPARKLES = "D6 E6 F#6 A6 B6 D7";

/// A chord held for as long as a loop runs: two swells, each rising while the other fades.
void Drone(Score& score, float seconds, std::string_view notes) {
    // For 4 seconds the swells start at 0 and 2 and last 3.4 each. With Pad's fades the second
    // rises from 2 to 3.19 while the first falls from 1.87 to 3.4. The second ends at 5.4, so the
    // loop stays even only if what passes its end sounds on at its start.
    for (const float at : {0.f, seconds / 2}) score.Chord(SWELL, at, seconds * 0.85f, notes);
}

// The reveals are timed to their animations: water gathers as the model swells, and the chord lands as it bursts.
// clang-format off
constexpr Recipe EFFECTS[] = {
    {"SFX_ChangeToDefault", -11, CAVERN, ONCE, [](Score& s) {
         s.Water(0, 1.8f, 1400, 300, 0.45f);
         s.Bubbles(0.3f, 1.2f, 14, 350, 900, 0.4f);
         s.Melody(HARP, 0.9f, 0.11f, "A5 F#5 D5 A4");
         s.Chord(SWELL, 0.5f, 2, "D3 A3 F#4");
     }},
    {"SFX_ChangeToPrestige", -11, CAVERN, ONCE, [](Score& s) {
         s.Water(0, 1.8f, 300, 2600, 0.3f, 0.6f);
         s.Melody(CHIME, 0.55f, 0.12f, "G4 D5 F#5 B5 C#6 F#6");
         s.Scatter(GLINT, 1.1f, 0.9f, 7, SPARKLES);
         s.Chord(SWELL, 0.4f, 2.2f, "G3 D4 B4");
     }},
    {"SFX_ChangeToEvent", -11, CAVERN, ONCE, [](Score& s) {
         s.Water(0, 1.8f, 700, 180, 0.45f);
         s.Slide(0.1f, 1.5f, "F#5", "B4", 0.25f);
         s.Melody(CHIME, 0.8f, 0.17f, "B5 F#5 G5 D5 B4");
         s.Note(BOOM, 1, Hertz("B2"));
     }},
    {"SFX_TimeSkipIdle", -20, POOL, 4, [](Score& s) {
         s.Melody(KNOCK, 0, 0.5f, "A5 E5 A5 E5 A5 E5 A5 E5");
         Drone(s, 4, "A3 E4");
     }},
    {"SFX_TimeSkipOpen", -9, CAVERN, ONCE, [](Score& s) {
         // The number after a colon multiplies the step of 0.05, so the gaps between knocks shrink
         // from 0.2 to 0.05 seconds. The lengths add up to 20.1 steps, or 1.005 seconds, so the
         // chord at 1 falls where the next knock would be.
         s.Melody(KNOCK, 0, 0.05f, "A5:4 E5:3.4 A5:2.8 E5:2.3 A5:1.9 E5:1.5 A5:1.2 E5 A5 E5");
         s.Water(0, 1.5f, 250, 2200, 0.3f, 0.7f);
         s.Chord(CHIME, 1, 0.5f, "D5 A5 E6");
         s.Note(BOOM, 1, Hertz("D3"));
         s.Melody(GLINT, 1.1f, 0.1f, "D7 B6 A6 F#6 E6 D6 B5 A5");
     }},
    {"SFX_Boost", -10, POOL, ONCE, [](Score& s) {
         s.Slide(0, 0.45f, "D4", "D5", 0.35f);
         s.Bubbles(0, 0.5f, 12, 400, 1500, 0.45f);
         s.Melody(HARP, 0.12f, 0.07f, "D5 F#5 A5 D6");
         s.Chord(CHIME, 0.42f, 0, "A5 F#6");
     }},
    {"SFX_ClaimResetIdle", -19, CAVERN, 8, [](Score& s) {
         Drone(s, 8, "G3 D4 F#4 B4");
         s.Scatter(GLINT, 0, 8, 14, SPARKLES);
     }},
    {"SFX_ClaimReset", -8, CAVERN, ONCE, [](Score& s) {
         s.Water(0, 1.5f, 150, 2400, 0.35f, 0.68f);
         // Ten notes 0.09 apart, from 0.1 on, put the next step at 1.0, where the chimes and the
         // bass land. Another count or step would move the run off that moment.
         s.Melody(HARP, 0.1f, 0.09f, "A3 D4 E4 A4 B4 D5 E5 A5 B5 D6");
         s.Chord(CHIME, 1, 1, "G4 D5 B5 F#6");
         s.Chord(SWELL, 0.6f, 3, "G3 D4 A4 B4");
         s.Note(BOOM, 1, Hertz("G2"), 1);
         s.Scatter(GLINT, 1.2f, 1.4f, 12, SPARKLES);
     }},
    {"SFX_ClaimEnergyIdle", -20, POOL, 4, [](Score& s) {
         Drone(s, 4, "D3 A3 E4");
         s.Bubbles(0, 4, 26, 600, 600, 0.4f);
     }},
    {"SFX_ClaimEnergy", -9, CAVERN, ONCE, [](Score& s) {
         s.Bubbles(0, 1, 30, 300, 1700, 0.5f);
         s.Slide(0, 1.2f, "A3", "A4", 0.25f);
         s.Melody(HARP, 1, 0.05f, "D5 F#5 A5 E6");
         s.Note(BOOM, 1, Hertz("D3"));
         s.Scatter(GLINT, 1.15f, 0.8f, 8, SPARKLES);
     }},
    {"SFX_ChestIdle", -19, POOL, 4, [](Score& s) {
         // The first five knocks take 16 steps of 0.125, so the second five start at 2 seconds,
         // half the loop. Their last knock, at 3.125, leaves 0.875 until the loop's end, the same
         // 7 steps that the first A3:7 lasts.
         s.Melody(KNOCK, 0, 0.125f, "D4 A3 D4:6 B3 A3:7 D4 A3 E4:6 B3 A3");
         s.Bubbles(0.2f, 4, 9, 450, 450, 0.3f);
     }},
    {"SFX_ChestOpen", -8, CAVERN, ONCE, [](Score& s) {
         s.Melody(KNOCK, 0, 0.07f, "A3 D4:2 E4 F#4 A4");
         s.Water(0.1f, 1.3f, 200, 1600, 0.3f, 0.6f);
         s.Bubbles(0.4f, 0.8f, 18, 350, 1300, 0.45f);
         s.Melody(CHIME, 0.55f, 0.15f, "A4 D5 F#5");
         s.Chord(CHIME, 1, 0.6f, "D5 A5 D6 F#6");
         s.Note(BOOM, 1, Hertz("D3"));
     }},
    {"SFX_ChestOpenIdle", -21, CAVERN, 6, [](Score& s) {
         Drone(s, 6, "D4 F#4 A4");
         s.Scatter(GLINT, 0, 6, 20, SPARKLES);
     }},
    {"SFX_ShootingStarPassiv", -19, CAVERN, 4, [](Score& s) {
         s.Scatter({Glass, 0.3f, 0.5f}, 0, 4, 28, "A6 B6 D7 E7 F#6");
         // A wash begins and ends in silence and here lasts as long as the loop. Starting the two
         // half a loop apart lets one cover the other's quiet ends.
         for (const float at : {0.f, 2.f}) s.Water(at, 4, 2400, 1600, 0.05f);
     }},
    {"SFX_ShootingStarIdle", -20, CAVERN, 4, [](Score& s) {
         Drone(s, 4, "B4 F#5");
         s.Melody({Glass, 0.2f, 0.7f}, 0, 0.25f, "B5 D6 F#6 A6 F#6 D6 B5 D6 | A5 D6 E6 A6 E6 D6 A5 D6");
     }},
    {"SFX_ShootingStarActivate", -10, CAVERN, ONCE, [](Score& s) {
         s.Note(CHIME, 0, Hertz("B5"));
         s.Melody(GLINT, 0.05f, 0.07f, "D7 B6 A6 F#6 E6 D6 B5 A5");
         s.Water(0.1f, 1.2f, 600, 3000, 0.14f, 0.55f);
         s.Chord(CHIME, 0.75f, 0, "F#5 B5 F#6");
     }},
    {"SFX_ShootingStarOpen", -9, CAVERN, ONCE, [](Score& s) {
         s.Melody(CHIME, 0, 0.08f, "B4 F#5 A5 B5 D6 F#6");
         s.Chord(SWELL, 0, 2, "B3 F#4 D5");
         s.Scatter(GLINT, 0.4f, 1.2f, 16, SPARKLES);
         s.Chord(CHIME, 1.25f, 0, "D6 A6");
     }},
    {"SFX_Evolve", -7, CAVERN, ONCE, [](Score& s) {
         s.Water(0, 1.8f, 140, 1800, 0.35f, 0.6f);
         s.Bubbles(0, 1.2f, 26, 250, 1400, 0.45f);
         s.Slide(0, 1.3f, "A2", "A3", 0.3f);
         s.Melody(HARP, 0.2f, 0.1f, "A3 D4 E4 F#4 A4 B4 D5 E5");
         s.Melody({Glass, 0.7f, 1.8f}, 1, 0.2f, "F#5 A5 D6:2 E6 F#6:3");
         s.Chord(SWELL, 0.7f, 3.2f, "D3 A3 F#4 A4 E5");
         s.Note(BOOM, 1, Hertz("D2"), 1);
         s.Scatter(GLINT, 1.8f, 1.2f, 9, SPARKLES);
     }},
    {"SFX_ShopItemBuy", -10, POOL, ONCE, [](Score& s) {
         s.Note(DROP, 0, Hertz("A4"));
         s.Melody(CHIME, 0.04f, 0.09f, "A5 D6 F#6 A6");
         // The fourth chime starts at 0.04 + 3 * 0.09 = 0.31, so the harp chord sounds together
         // with it.
         s.Chord(HARP, 0.31f, 0, "D5 F#5");
     }},
    {"SFX_Ripple", -17, POOL, ONCE, [](Score& s) {
         s.Note({Bubble, 1, 0.13f}, 0, 470);
         s.Note({Bubble, 0.3f, 0.08f}, 0.08f, 820);
         s.Water(0, 0.35f, 900, 400, 0.08f, 0.15f);
     }},
    {"UI_DisabledClick", -18, NEAR, ONCE, [](Score& s) { s.Melody(KNOCK, 0, 0.07f, "B3 A3"); }},
    {"UI_BasicClick", -16, NEAR, ONCE, [](Score& s) { s.Note(DROP, 0, Hertz("D5")); }},
    {"UI_EvolveClick", -12, POOL, ONCE, [](Score& s) {
         s.Note({Bubble, 1, 0.2f}, 0, Hertz("D4"));
         s.Melody(HARP, 0.02f, 0.06f, "D5 A5 D6");
     }},
    {"UI_TabClick", -18, NEAR, ONCE, [](Score& s) {
         s.Note(KNOCK, 0, Hertz("A5"));
         s.Note({Bubble, 0.4f, 0.06f}, 0.015f, Hertz("E5"));
     }},
    {"UI_ActionClick", -15, NEAR, ONCE, [](Score& s) { s.Melody({Bubble, 1, 0.04f}, 0, 0.055f, "A4 E5"); }},
    {"UI_ResourceEnergyClick", -15, NEAR, ONCE, [](Score& s) {
         s.Note(DROP, 0, Hertz("F#4"));
         s.Note(TICK, 0.025f, Hertz("A5"));
     }},
    {"UI_ResourceCurrencyClick", -14, POOL, ONCE, [](Score& s) { s.Melody({Glass, 1, 0.35f}, 0, 0.06f, "B5 F#6"); }},
    {"UI_ResourcePermacoinClick", -13, POOL, ONCE, [](Score& s) {
         s.Note({Bass, 0.6f, 0.4f}, 0, Hertz("G3"));
         s.Melody({Glass, 0.7f, 0.6f}, 0, 0.05f, "D5 B5 D6");
     }},
    {"UI_NavigationClick", -16, NEAR, ONCE, [](Score& s) {
         s.Note({Bubble, 1, 0.12f}, 0, Hertz("E4"));
         s.Water(0, 0.22f, 500, 1300, 0.14f, 0.3f);
     }},
};
// clang-format on

} // namespace

std::span<const Recipe> Effects() { return EFFECTS; }

} // namespace Sounds
