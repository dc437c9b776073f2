/*
 * Steers a swimmer toward the target that its subclass names, by turning a limited angle each
 * frame and moving straight ahead along its heading. Move reports the side of the turn to the
 * animation and to CheckOverturn. A swimmer that cannot turn tightly enough would circle its
 * target for ever, so CheckOverturn adds up the turning and calls OnOverturned.
 */
#include "Scripts/Game/CoreElements/MovementControllerBase.h"

#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/MovementAnimationBase.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

// Compared with a squared distance, so a target is reached within 0.1 units.
constexpr float REACH_SQUARED = 0.01f;

} // namespace

void MovementControllerBase::Describe(Fields<MovementControllerBase>& fields) {
    fields.Add("m_MoveSpeed", &MovementControllerBase::m_MoveSpeed);
    fields.Add("m_RotationSpeed", &MovementControllerBase::m_RotationSpeed);
    fields.Add("m_OverturnTollerance", &MovementControllerBase::m_OverturnTollerance);
}

CreatureModel* MovementControllerBase::Model() const { return m_creatureModel.Get(); }

void MovementControllerBase::Move() {
    if (SystemManager::IsPaused() || IsZero(MoveTarget())) return;

    Transform& transform = GetTransform();
    const Vec2 position = transform.Position();
    const float seconds = Time::DeltaTime();
    const float fullStep = seconds * RotationSpeed();
    // This may change the target, so the angle is measured afterwards, to the new one.
    if (const Vec2 way = MoveTarget() - position; glm::dot(way, way) < REACH_SQUARED) OnTargetReached();

    const float angle = GetAngleToTarget(position);
    // With a full step of 2 degrees and 90 to go, turn is 2 and the swimmer is still turning. With
    // 1 to go, turn is 1, so it faces the target and the turn force fades.
    const float turn = FixOvershoot(fullStep, angle);
    const float rotation = transform.Rotation() + std::clamp(angle, -turn, turn);
    transform.SetRotation(glm::mod(rotation, 360.0f));
    if (angle > turn) {
        CheckOverturn(false, turn);
        m_movementAnimation->RemoveTurnForce(seconds);
    } else if (angle < -turn) {
        CheckOverturn(true, turn);
        m_movementAnimation->AddTurnForce(seconds);
    } else {
        m_movementAnimation->ReduceTurnForce(seconds);
    }
    transform.SetPosition(position + Rotated({Speed() * seconds, 0}, rotation));
}

float MovementControllerBase::GetAngleToTarget(Vec2 position) const {
    const Vec2 way = MoveTarget() - position;
    // A target at -170 degrees and a heading of 170 differ by -340, which becomes 20, the short
    // way round.
    float angle = std::atan2(way.y, way.x) * RADIANS_TO_DEGREES - glm::mod(GetTransform().Rotation(), 360.0f);
    if (angle < -180) angle += 360;
    if (angle > 180) angle -= 360;
    return angle;
}

float MovementControllerBase::FixOvershoot(float rotationDeltaTime, float angle) {
    return angle != 0 ? std::min(std::abs(angle), rotationDeltaTime) : rotationDeltaTime;
}

void MovementControllerBase::CheckOverturn(bool isLeft, float rotationAngle) {
    // The sum grows only while side and target stay the same; a change of either starts it again
    // at zero.
    if (m_overTurnDirection == isLeft && IsZero(m_overTurnPos - MoveTarget())) {
        m_overTurn += rotationAngle;
        if (m_overTurn > m_OverturnTollerance) OnOverturned();
    } else {
        m_overTurn = 0;
        m_overTurnPos = MoveTarget();
        m_overTurnDirection = isLeft;
    }
}

void MovementControllerBase::ResetOverturn() {
    m_overTurn = 0;
    m_overTurnPos = {};
    // An empty direction matches neither side, so the next CheckOverturn starts afresh.
    m_overTurnDirection.reset();
}

void MovementControllerBase::OnCreate() { m_movementAnimation = &GetObject().Require<MovementAnimationBase>(); }

void MovementControllerBase::DrawSteering(DebugLines& lines, float radius, const Color& color) const {
    if (IsZero(MoveTarget())) return;
    const Vec2 position = GetTransform().Position();
    lines.SetColor({0.5f, 0.5f, 0.5f});
    lines.Line(position, MoveTarget());
    lines.SetColor({0, 0, 1});
    lines.Line(position, position + Rotated({1, 0}, GetTransform().Rotation()));
    lines.SetColor(color);
    lines.Line(position, position + Normalized(MoveTarget() - position));
    lines.Circle(MoveTarget(), radius);
}

} // namespace Velmora::Games::Tidelorn::Game
