/*
 * Turns world input into effects while enabled: a tap creates a ripple, and a drag shows, moves
 * and hides a single reused tail.
 */
#include "Scripts/Game/Effects/RippleSpawner.h"

#include "Scripts/Game/Manager/InputManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;

ENGINE_BEHAVIOUR(RippleSpawner);

void RippleSpawner::Describe(Fields<RippleSpawner>& fields) {
    fields.Add("m_RippleTemplate", &RippleSpawner::m_RippleTemplate);
    fields.Add("m_RippleParent", &RippleSpawner::m_RippleParent);
    fields.Add("m_DragTail", &RippleSpawner::m_DragTail);
}

void RippleSpawner::SpawnRipple(Vec2 position) {
    // The ripple is placed after it has been given its parent, so the position is not shifted by
    // that parent. Nothing here keeps hold of it.
    m_RippleTemplate.Instantiate(&*m_RippleParent).GetTransform().SetPosition(position);
}

void RippleSpawner::OnEnable() {
    m_subscriptions.Add(InputManager::OnWorldTap.OnFired, {this, &RippleSpawner::SpawnRipple});
    m_subscriptions.Add(InputManager::OnWorldDragStart, {this, &RippleSpawner::OnWorldDragStart});
    m_subscriptions.Add(InputManager::OnWorldDrag, {this, &RippleSpawner::OnWorldDrag});
    m_subscriptions.Add(InputManager::OnWorldDragEnd, {this, &RippleSpawner::OnWorldDragEnd});
}

void RippleSpawner::OnDisable() { m_subscriptions.Clear(); }

void RippleSpawner::OnWorldDragStart(const UIDragEventArgs& drag) {
    // Moved before it is shown, so the tail does not appear where the last drag ended.
    OnWorldDrag(drag);
    m_DragTail->GetObject().SetActive(true);
}

void RippleSpawner::OnWorldDrag(const UIDragEventArgs& drag) { m_DragTail->SetPosition(drag.Position); }

} // namespace Velmora::Games::Tidelorn::Game
