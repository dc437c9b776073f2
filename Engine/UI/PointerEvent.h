#pragma once

#include "Engine/Math/Vec2.h"

namespace Engine {

/// A touch, in pixels from the bottom left of the screen.
struct PointerEvent {
    Vec2 Position{0.0f};
    /// Since the previous event. At the end of a drag: the last step, unless the finger had come to rest.
    Vec2 Delta{0.0f};
    Vec2 PressPosition{0.0f};
    /// Pixels a second, over the last moments.
    Vec2 Velocity{0.0f};
};

/// A behaviour with a handler makes its object's rectangle touchable. An event goes to the topmost object that is hit
/// or else to its nearest ancestor with a handler of that kind, within the same canvas.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

class IPointerClickHandler : public virtual IPointerHandler {
public:
    /// Pressed and released here, without a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// False for a control that is shown as disabled. It still gets its clicks, to ignore or to answer as it sees fit.
    virtual bool IsClickable() const { return true; }
};

class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    /// Away from the player is positive.
    virtual void OnWheel(float notches) = 0;
};

} // namespace Engine
