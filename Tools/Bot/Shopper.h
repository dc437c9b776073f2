#pragma once

#include "Scripts/Game/Agents/CreatureAgent.h"

namespace Tools {

/// Plays one ladder of creatures as an attentive player does: eats, buys food while it pays off, and otherwise saves up
/// for the next evolution.
class Shopper {
public:
    explicit Shopper(Velmora::Games::Tidelorn::Core::EventName ladder) : m_agent(ladder) {}

    /// The place of the player's creature on its ladder.
    int Step() const;
    bool IsEvolving() const { return m_agent.IsEvolving(); }
    void PlayOneSecond();

private:
    using CreatureEntry = Velmora::Games::Tidelorn::Game::CreatureEntry;

    void Eat();
    void WatchEvolution();
    bool BuyFood();
    void Grow();
    /// In energy a second.
    double Income() const;
    double GainOfNextLevel(const CreatureEntry& entry) const;

    Velmora::Games::Tidelorn::Game::CreatureAgent m_agent;
    int m_secondsEvolving = 0;
};

} // namespace Tools
