#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Game/Args/UIDragEndEventArgs.h"
#include "Scripts/Game/Args/UIDragEventArgs.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Turns touches on the water, the surface that it sits on behind all panels, into signals in world units.
class InputManager final : public SingletonBehaviour<InputManager>,
                           public Engine::IPointerClickHandler,
                           public Engine::IDragHandler {
public:
    static inline PrioritySignal<Engine::Vec2> OnWorldTap;
    static inline PrioritySignal<UIDragEventArgs> OnWorldDrag;
    static inline PrioritySignal<UIDragEventArgs> OnWorldDragStart;
    static inline PrioritySignal<UIDragEndEventArgs> OnWorldDragEnd;

    static void Describe(Engine::Fields<InputManager>& fields);

    /// Both throw if there is no camera.
    static Engine::Vec2 ToWorldPos(Engine::Vec2 screenPos);
    static Engine::Vec2 GetScreenDeltaToWorldDelta(Engine::Vec2 screenDelta);

    void OnPointerClick(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::PointerEvent& pointer) override;

private:
    /// Pixels in the last move of a drag.
    float m_DragTossVelocity = 1500;
};

} // namespace Velmora::Games::Tidelorn::Game
