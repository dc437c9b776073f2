/*
 * Converts pointer events from screen pixels to world units and passes them on through the static
 * world signals. A click or the start of a drag is also counted in the game statistics, and the
 * end of a drag tells whether it was a toss.
 */
#include "Scripts/Game/Manager/InputManager.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

const Camera& CameraInUse() {
    // The game's own camera goes first; Camera::Main() serves while no GameManager exists, and
    // only that one can be null here.
    const Camera* camera = GameManager::Exists() ? &GameManager::Instance()->Camera() : Camera::Main();
    if (!camera) throw Exception("No Camera Found to Convert Screen Pos to World Pos");
    return *camera;
}

UIDragEventArgs InWorld(const PointerEvent& pointer) {
    return {InputManager::ToWorldPos(pointer.Position), InputManager::GetScreenDeltaToWorldDelta(pointer.Delta)};
}

void CountClick() {
    if (GameState::IsInitialized()) GameState::Stats().CountActionClick();
}

} // namespace

ENGINE_BEHAVIOUR(InputManager);

void InputManager::Describe(Fields<InputManager>& fields) {
    fields.Add("m_DragTossVelocity", &InputManager::m_DragTossVelocity);
}

Vec2 InputManager::ToWorldPos(Vec2 screenPos) { return CameraInUse().ToWorld(screenPos); }

Vec2 InputManager::GetScreenDeltaToWorldDelta(Vec2 screenDelta) {
    // A delta shorter than 1e-5 pixels gives zero before a camera is looked up.
    if (glm::dot(screenDelta, screenDelta) < 1e-10f) return {};
    return screenDelta / Screen::Size() * CameraInUse().OrthographicSize() * 2.0f;
}

void InputManager::OnPointerClick(const PointerEvent& pointer) {
    OnWorldTap.Invoke(this, ToWorldPos(pointer.Position));
    CountClick();
}

void InputManager::OnBeginDrag(const PointerEvent& pointer) {
    OnWorldDragStart.Invoke(this, InWorld(pointer));
    CountClick();
}

void InputManager::OnDrag(const PointerEvent& pointer) { OnWorldDrag.Invoke(this, InWorld(pointer)); }

void InputManager::OnEndDrag(const PointerEvent& pointer) {
    const auto [position, delta] = InWorld(pointer);
    // The toss test uses pixels, not world units, so the zoom does not change it. At 1500, a last
    // move of (900, 1200) is exactly 1500 long and is no toss.
    OnWorldDragEnd.Invoke(this, UIDragEndEventArgs{position, delta, glm::length(pointer.Delta) > m_DragTossVelocity});
}

} // namespace Velmora::Games::Tidelorn::Game
