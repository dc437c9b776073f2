/*
 * Turns reports into notices: the first starts a run, each one performs, and cancelling tells
 * subscribers only while a run is on.
 */
#include "Engine/Input/InputAction.h"

namespace Engine {

void InputAction::Perform(const TouchState& touch, Vec2 value) {
    m_touch = touch;
    m_value = value;
    if (!std::exchange(m_isRunning, true)) OnStarted.Invoke(*this);
    OnPerformed.Invoke(*this);
}

void InputAction::Cancel(const TouchState& touch) {
    m_touch = touch;
    if (std::exchange(m_isRunning, false)) OnCancelled.Invoke(*this);
}

} // namespace Engine
