/*
 * Builds up a turn force while a swimmer turns, lets it fade when it swims straight, and copies it
 * to the model's animator each frame.
 */
#include "Scripts/Game/CoreElements/MovementAnimationBase.h"

#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/MovementControllerBase.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(CreatureAnimation);
ENGINE_BEHAVIOUR(CreaturePuppetAnimation);

void MovementAnimationBase::Describe(Fields<MovementAnimationBase>& fields) {
    fields.Add("m_TurnForceAddition", &MovementAnimationBase::m_TurnForceAddition);
    fields.Add("m_TurnForceReduction", &MovementAnimationBase::m_TurnForceReduction);
}

void MovementAnimationBase::AddTurnForce(float seconds) {
    // At an addition of 1, half a second of turning takes 0 to 0.5.
    m_turnForce = std::clamp(m_turnForce + m_TurnForceAddition * seconds, -1.0f, 1.0f);
}

void MovementAnimationBase::ReduceTurnForce(float seconds) {
    // Lerp alone would only creep toward zero, so a small rest is cut off. At a reduction of 3,
    // 0.1 seconds take 0.5 to 0.35.
    m_turnForce = std::abs(m_turnForce) < 0.01f ? 0 : Lerp(m_turnForce, 0.0f, m_TurnForceReduction * seconds);
}

void MovementAnimationBase::OnCreate() { m_movementController = &GetObject().Require<MovementControllerBase>(); }

void MovementAnimationBase::OnFrame() {
    const CreatureModel* model = m_movementController->Model();
    // A creature has no model before it is initialized.
    if (model && model->Animator()) model->Animator()->SetFloat(TURN_PARAMETER, m_turnForce);
}

} // namespace Velmora::Games::Tidelorn::Game
