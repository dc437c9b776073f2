/*
 * Keeps the turn force between the steering, which changes it, and the animator, which shows it.
 * MovementControllerBase calls one of the three changing methods for each step it takes.
 */
#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class MovementControllerBase;

/// Smooths a swimmer's steering into the animator's "Turn": from -1, hard counter-clockwise, to 1.
class MovementAnimationBase : public SuperBehaviour {
public:
    static constexpr std::string_view TURN_PARAMETER = "Turn";

    static void Describe(Engine::Fields<MovementAnimationBase>& fields);

    float TurnForce() const { return m_turnForce; }
    void AddTurnForce(float seconds);
    // Works by negative time, which is why AddTurnForce clamps at both ends.
    void RemoveTurnForce(float seconds) { AddTurnForce(-seconds); }
    void ReduceTurnForce(float seconds);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<MovementControllerBase> m_movementController;
    float m_turnForce = 0;
    float m_TurnForceAddition = 1;
    // The share of the force that fades per second, not a fixed amount.
    float m_TurnForceReduction = 3;
};

class CreatureAnimation final : public MovementAnimationBase {};

class CreaturePuppetAnimation final : public MovementAnimationBase {};

} // namespace Velmora::Games::Tidelorn::Game
