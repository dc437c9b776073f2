/*
 * Turns polled pointer positions and touch actions into tap and drag signals, kept apart for the
 * interface and the world. Each frame refreshes the position before it advances a running drag,
 * since UpdateDrag works on that position. The drag action opens a drag, and the release or cancel
 * of the press ends it through HandlePress, which clears the state for the next one.
 */
#include "Scripts/Game/Input/LegacyInputManager.h"

#include "Engine/UI/Interface.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/InputManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

ENGINE_BEHAVIOUR(LegacyInputManager);

void LegacyInputManager::Describe(Fields<LegacyInputManager>& fields) {
    fields.Add("m_DragTossVelocity", &LegacyInputManager::m_DragTossVelocity);
}

void LegacyInputManager::AfterAwake() {
    ActionTap().OnPerformed.Subscribe({this, &LegacyInputManager::OnTap});
    ActionDrag().OnPerformed.Subscribe({this, &LegacyInputManager::OnDrag});
    ActionPress().OnPerformed.Subscribe({this, &LegacyInputManager::OnPress});
    ActionPress().OnCancelled.Subscribe({this, &LegacyInputManager::OnPressCancel});
}

void LegacyInputManager::OnFrame() {
    UpdatePosition();
    if (m_isDragging) UpdateDrag();
}

void LegacyInputManager::UpdatePosition() {
    m_position = ActionPosition().ReadVector();
    m_worldPosition = InputManager::ToWorldPos(m_position);
    m_isUIPosition = Engine::Interface::HitAt(m_position) != nullptr;
}

void LegacyInputManager::UpdateDrag() {
    const double now = Time::TimeAsDouble();
    // Zero marks a drag without a step so far. m_dragLastPosition may then still belong to the
    // previous drag, so velocity and delta are both zero.
    const bool isFirstStep = m_lastDragTime == 0;
    m_dragVelocity =
        isFirstStep || now <= m_lastDragTime ? Vec2{} : m_dragDelta / static_cast<float>(now - m_lastDragTime);
    // Last minus current: a move from x 100 to x 130 gives -30.
    m_dragDelta = isFirstStep ? Vec2{} : m_dragLastPosition - m_position;
    m_lastDragTime = now;
    m_dragLastPosition = m_position;
    (m_isUIDragging ? OnUIDrag : OnWorldDrag).Invoke(this, DragStep());
}

void LegacyInputManager::OnTap(const InputAction& context) {
    const TouchState& touch = context.ReadTouch();
    if (touch.IsInProgress() || touch.TapCount == 0 || touch.IsTap) return;
    if (m_isUIPosition) {
        OnUITap.Invoke(this, touch.Position);
    } else {
        OnWorldTap.Invoke(this, InputManager::ToWorldPos(touch.Position));
    }
    if (GameState::IsInitialized()) GameState::Stats().CountActionClick();
}

void LegacyInputManager::OnDrag() {
    // The action may perform repeatedly during one drag; only the first time opens it.
    if (std::exchange(m_isDragging, true)) return;
    // Fixes the side until the drag ends, even if the pointer crosses over. It must be set before
    // DragStep, which picks the units by it.
    m_isUIDragging = m_isUIPosition;
    (m_isUIDragging ? OnUIDragStart : OnWorldDragStart).Invoke(this, DragStep());
}

void LegacyInputManager::OnPress(const InputAction& context) {
    if (!context.IsPressed()) HandlePress();
}

void LegacyInputManager::HandlePress() {
    if (!m_isDragging) return;
    const auto [position, delta] = DragStep();
    // Measured in pixels on both sides. With the default threshold of 0.25, a speed of 0.3 is a
    // toss and one of exactly 0.25 is not.
    const bool isToss = glm::length(m_dragVelocity) > m_DragTossVelocity;
    (m_isUIDragging ? OnUIDragEnd : OnWorldDragEnd).Invoke(this, {position, delta, isToss});
    // Cleared only now, because DragStep and the choice of the signal above read these fields.
    m_isDragging = m_isUIDragging = false;
    m_dragDelta = m_dragVelocity = {};
    m_lastDragTime = 0;
}

UIDragEventArgs LegacyInputManager::DragStep() const {
    if (m_isUIDragging) return {m_position, m_dragDelta};
    return {m_worldPosition, InputManager::GetScreenDeltaToWorldDelta(m_dragDelta)};
}

} // namespace Velmora::Games::Tidelorn::Game
