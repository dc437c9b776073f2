#pragma once

#include "Engine/Render/Camera.h"
#include "Scripts/Game/CoreElements/BoundsState.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game {

struct GameModeChangeEventArgs;

/// Holds the camera still, lets the player drag it in the prestige view, and zooms in on an evolution.
class CameraController final : public SuperBehaviour {
public:
    static inline Signal<Engine::Vec2> OnCameraMove;
    /// The position as a share of the camera's range, or zero while it has none.
    static inline Signal<Engine::Vec2> OnCameraMoveRelative;

    static void Describe(Engine::Fields<CameraController>& fields);

    Engine::Camera& Camera() const { return *m_Camera; }
    Engine::Transform& CameraTransform() const { return m_Camera->GetTransform(); }
    BoundsState& Bounds() const { return *m_boundsState; }
    bool IsCameraLocked() const { return m_IsCameraLocked; }

    /// One frame's movement. An axis that would leave the range does not move.
    void Move(Engine::Vec2 inputDir);
    /// Glides on, ever slower.
    Engine::Task<> Toss(Engine::Vec2 delta);
    void TriggerOnMove(Engine::Vec2 position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnGameModeChange(const GameModeChangeEventArgs& change);
    void OnEvolutionStart();
    void OnEvolutionAnimation();
    void OnEvolutionEnd();
    void LockUnlessPrestige();
    void ZoomTo(float size);

    ORM::Subscriptions m_subscriptions;
    Engine::Ref<BoundsState> m_boundsState;
    float m_cameraSizeDefault = 0;
    Engine::Ref<Engine::Camera> m_Camera;
    bool m_IsCameraLocked = true;
    float m_CameraSpeed = 5;
    float m_CameraTossVelocity = 0.25f;
    float m_CameraTossDecay = 0.1f;
    float m_CameraSizeAnimation = 2;
};

} // namespace Velmora::Games::Tidelorn::Game
