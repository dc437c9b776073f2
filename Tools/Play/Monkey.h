#pragma once

#include "Engine/Time/Random.h"
#include "Tools/Play/Player.h"

namespace Play {

/// Plays at random, and throws as soon as the game breaks one of the promises that hold whatever a player does.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : m_player(player), m_luck(seed) {}

    void Act();

private:
    Engine::Vec2 AnyPoint();
    Engine::Vec2 AnyControl();
    /// Leaves out a touch that would quit the game.
    void Touch(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    void CheckDialogsCanBeLeft();

    Player& m_player;
    Engine::RandomStream m_luck;
    int m_actionsUnderDialog = 0;
};

} // namespace Play
