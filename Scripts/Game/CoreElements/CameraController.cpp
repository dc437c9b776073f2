/*
 * Moves the camera while the prestige mode leaves it unlocked, and drives its size through the
 * stages of an evolution. Move, Toss and the return home all lead to TriggerOnMove, which
 * refreshes BoundsState before it tells the listeners. The lock is set again from the current mode
 * at the start, on a mode change and after an evolution, so an evolution can lock the camera in
 * the prestige mode too.
 */
#include "Scripts/Game/CoreElements/CameraController.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

namespace {

constexpr float ZOOM_SECONDS = 1;
constexpr float RETURN_SECONDS = 0.9f;

} // namespace

ENGINE_BEHAVIOUR(CameraController);

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Add("m_Camera", &CameraController::m_Camera);
    fields.Add("m_IsCameraLocked", &CameraController::m_IsCameraLocked);
    fields.Add("m_CameraSpeed", &CameraController::m_CameraSpeed);
    fields.Add("m_CameraTossVelocity", &CameraController::m_CameraTossVelocity);
    fields.Add("m_CameraTossDecay", &CameraController::m_CameraTossDecay);
    fields.Add("m_CameraSizeAnimation", &CameraController::m_CameraSizeAnimation);
}

void CameraController::Move(Vec2 inputDir) {
    if (m_IsCameraLocked) return;
    const Rect& range = m_boundsState->CameraExtremes();
    Vec2 position = CameraTransform().Position();
    const Vec2 wanted = position + inputDir * m_CameraSpeed * Time::DeltaTime();
    // Each axis is tested alone, so the camera can slide along an edge. A step over the edge is
    // dropped, not shortened: at 5.95 with a limit of 6, a step of 5 * 0.02 = 0.1 leaves the axis
    // at 5.95.
    for (const int axis : {0, 1}) {
        if (wanted[axis] >= range.Min[axis] && wanted[axis] <= range.Max[axis]) position[axis] = wanted[axis];
    }
    CameraTransform().SetPosition(position);
    TriggerOnMove(position);
}

Task<> CameraController::Toss(Vec2 delta) {
    // At the default values the velocity falls from 0.25 by 0.1 a second, so the glide lasts about
    // 2.5 seconds unless a lock ends it.
    for (float velocity = m_CameraTossVelocity; velocity > 0 && !m_IsCameraLocked;) {
        Move(delta * velocity);
        velocity -= Time::DeltaTime() * m_CameraTossDecay;
        co_await NextFrame();
    }
}

void CameraController::TriggerOnMove(Vec2 position) {
    m_boundsState->OnCameraMove();
    const Rect& range = m_boundsState->CameraExtremes();
    OnCameraMove.Invoke(this, position);
    // Measured from the world's origin: (3, -3) in a range of 12 by 6 gives (0.25, -0.5).
    OnCameraMoveRelative.Invoke(this, range.IsEmpty() ? Vec2{} : position / range.Size());
}

void CameraController::OnCreate() {
    m_boundsState = &GetObject().Require<BoundsState>();
    // Read before any zoom, as OnEvolutionEnd returns to this size.
    m_cameraSizeDefault = m_Camera->OrthographicSize();
}

void CameraController::OnEnable() {
    m_subscriptions.Add(GameManager::OnGameModeChange, {this, &CameraController::OnGameModeChange});
    m_subscriptions.Add(GameManager::OnEvolutionStart, {this, &CameraController::OnEvolutionStart});
    m_subscriptions.Add(GameManager::OnEvolutionAnimation, {this, &CameraController::OnEvolutionAnimation});
    m_subscriptions.Add(GameManager::OnEvolutionEnd, {this, &CameraController::OnEvolutionEnd});
}

void CameraController::OnDisable() { m_subscriptions.Clear(); }

void CameraController::OnStart() {
    LockUnlessPrestige();
    TriggerOnMove(CameraTransform().Position());
}

void CameraController::OnGameModeChange(const GameModeChangeEventArgs& change) {
    LockUnlessPrestige();
    if (change.To == ORM::GameMode::Prestige) {
        // BoundsState gives a locked camera an empty range and renews it in OnFrame, so a Move
        // made right now would be refused; the delay below lets a frame pass first.
        Tweens::Stop(CameraTransform());
        // A nudge, which tells the map where to lie.
        Delay(0.1, {this, [this] { Move({-0.1f, 0}); }}, TimeBase::Real);
    } else if (change.From == ORM::GameMode::Prestige) {
        // The creatures come back where they were, so the camera must too.
        const Vec2 home = GetTransform().Position();
        Tweens::Move(CameraTransform(), home, RETURN_SECONDS).Eased(Ease::InOutSine).Then({this, [this, home] {
                                                                                               TriggerOnMove(home);
                                                                                           }});
    }
}

void CameraController::OnEvolutionStart() {
    m_IsCameraLocked = true;
    ZoomTo(m_CameraSizeAnimation);
}

void CameraController::OnEvolutionAnimation() {
    m_IsCameraLocked = true;
    // A zoom that is still running would overwrite the size set next.
    Tweens::Stop(*m_Camera);
    m_Camera->SetOrthographicSize(m_CameraSizeAnimation);
}

void CameraController::OnEvolutionEnd() {
    LockUnlessPrestige();
    ZoomTo(m_cameraSizeDefault);
}

void CameraController::LockUnlessPrestige() {
    // The mode comes from GameManager because OnStart and OnEvolutionEnd have no change event to
    // look at.
    m_IsCameraLocked = GameManager::CurrentMode() != ORM::GameMode::Prestige;
}

void CameraController::ZoomTo(float size) {
    Tweens::Stop(*m_Camera);
    Tweens::Property(*m_Camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, ZOOM_SECONDS);
}

} // namespace Velmora::Games::Tidelorn::Game
