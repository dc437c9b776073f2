#pragma once

#include "Scripts/Game/Args/UIDragEndEventArgs.h"
#include "Scripts/Game/Args/UIDragEventArgs.h"
#include "Scripts/Game/Input/InputTouchAction.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// A polled alternative to `InputManager`, which needs no touch surface and also reports touches on the interface:
/// those in pixels, the world's in world units. No scene of the game uses it.
class LegacyInputManager final : public SingletonBehaviour<LegacyInputManager> {
public:
    static inline PrioritySignal<Engine::Vec2> OnWorldTap;
    static inline PrioritySignal<Engine::Vec2> OnUITap;
    static inline Signal<UIDragEventArgs> OnWorldDrag;
    static inline Signal<UIDragEventArgs> OnUIDrag;
    static inline Signal<UIDragEventArgs> OnWorldDragStart;
    static inline Signal<UIDragEventArgs> OnUIDragStart;
    static inline Signal<UIDragEndEventArgs> OnWorldDragEnd;
    static inline Signal<UIDragEndEventArgs> OnUIDragEnd;

    static void Describe(Engine::Fields<LegacyInputManager>& fields);

    Engine::InputAction& ActionTap() { return m_touchActions.Default().Tap(); }
    Engine::InputAction& ActionPosition() { return m_touchActions.Default().Position(); }
    Engine::InputAction& ActionDrag() { return m_touchActions.Default().Drag(); }
    Engine::InputAction& ActionPress() { return m_touchActions.Default().Press(); }

private:
    void AfterAwake() override;
    void OnEnable() override { m_touchActions.Enable(); }
    void OnDisable() override { m_touchActions.Disable(); }
    void OnFrame() override;

    void UpdatePosition();
    void UpdateDrag();
    void OnTap(const Engine::InputAction& context);
    void OnDrag();
    void OnPress(const Engine::InputAction& context);
    void OnPressCancel() { HandlePress(); }
    void HandlePress();
    /// In the units of the side on which the drag began.
    UIDragEventArgs DragStep() const;

    InputTouchAction m_touchActions;
    Engine::Vec2 m_position{};
    Engine::Vec2 m_worldPosition{};
    bool m_isUIPosition = false;
    bool m_isDragging = false;
    bool m_isUIDragging = false;
    double m_lastDragTime = 0;
    Engine::Vec2 m_dragLastPosition{};
    Engine::Vec2 m_dragDelta{};
    Engine::Vec2 m_dragVelocity{};
    /// Pixels a second.
    float m_DragTossVelocity = 0.25f;
};

} // namespace Velmora::Games::Tidelorn::Game
