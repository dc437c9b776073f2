#pragma once

#include <optional>

#include "Engine/Render/DebugLines.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class CreatureModel;
class MovementAnimationBase;

/// How everything swims: always forwards, turning towards a target at a limited rate, so that it draws curves.
class MovementControllerBase : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<MovementControllerBase>& fields);

    /// A point of the world. The origin stands for no target.
    virtual Engine::Vec2 MoveTarget() const = 0;
    virtual float Speed() const = 0;
    /// Degrees a second.
    virtual float RotationSpeed() const = 0;

    CreatureModel* Model() const;
    bool IsOverturnEndangered() const { return m_overTurn > m_OverturnTollerance * 0.5f; }

    /// One frame's step.
    void Move();
    /// The turn from the facing to the target, counter-clockwise from -180 to 180 degrees.
    float GetAngleToTarget(Engine::Vec2 position) const;
    /// The size of a frame's turn: a full step, or what is left of the angle.
    static float FixOvershoot(float rotationDeltaTime, float angle);
    /// Counts the turning one way towards one target, which grows without end in a creature that circles it.
    void CheckOverturn(bool isLeft, float rotationAngle);
    void ResetOverturn();

protected:
    static bool IsZero(Engine::Vec2 vector) { return glm::dot(vector, vector) < 1e-10f; }

    void OnCreate() override;
    virtual void OnTargetReached() = 0;
    virtual void OnOverturned() = 0;

    /// The target, the way to it and the facing.
    void DrawSteering(Engine::DebugLines& lines, float radius, const Engine::Color& color) const;

    Engine::Ref<CreatureModel> m_creatureModel;
    float m_MoveSpeed = 2;
    float m_RotationSpeed = 50;

private:
    float m_overTurn = 0;
    Engine::Vec2 m_overTurnPos{};
    std::optional<bool> m_overTurnDirection;
    Engine::Ref<MovementAnimationBase> m_movementAnimation;
    float m_OverturnTollerance = 190;
};

} // namespace Velmora::Games::Tidelorn::Game
