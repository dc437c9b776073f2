/*
 * Holds the interpreter for script lines, with one method per command behind Run(). Remembered
 * values and the monkey's memory live in the object between lines, so lines that build on each
 * other must go to the same one.
 */
#pragma once

#include "Tools/Play/Expectations.h"
#include "Tools/Play/Monkey.h"

namespace Play {

/// Carries out a script's commands. Docs/Harness.md describes each.
class Commands {
public:
    // The expectations and the monkey share this one player, which must outlive the object.
    Commands(Player& player, std::uint64_t seed) : m_player(player), m_expectations(player), m_monkey(player, seed) {}

    /// Gives what the command has to say besides "ok". Throws when it fails.
    Json Run(std::string_view line);

    Json& Remembered() { return m_expectations.Remembered; }

private:
    // Each handler must take all its words, since Run() refuses any left over.
    void Start(Words&);
    void Wait(Words& words);
    void Tap(Words& words);
    void DoubleTap(Words& words);
    void Drag(Words& words);
    void Wheel(Words& words);
    void Type(Words& words);
    void PressKey(Words& words);
    void Away(Words& words);
    void SetClock(Words& words);
    void Stall(Words& words);
    void Suspend(Words& words);
    void Clocks(Words&);
    void Advert(Words& words);
    void Set(Words& words);
    void Unset(Words& words);
    void Locale(Words& words);
    void Call(Words& words);
    void State(Words& words);
    void Look(Words&);
    void Shot(Words& words);
    void RunMonkey(Words& words);
    void Census(Words&);
    void Remember(Words& words);
    void Expect(Words& words);
    void Until(Words& words);

    Player& m_player;
    Expectations m_expectations;
    Monkey m_monkey;
    // Reset by Run() for each line; handlers only add to it.
    Json m_reply;
};

} // namespace Play
