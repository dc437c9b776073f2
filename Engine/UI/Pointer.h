#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

class Object;

/// Turns the frame's touches into the clicks, drags and wheel turns of the interface's handlers.
class Pointer {
public:
    /// Every press, with the object under it or null, before anything else hears of it.
    static inline Event<Object*> OnPress;

    static void Update();

    /// The object that a click at that pixel would go to, or null.
    static Object* ClickTargetAt(Vec2 pixel);
    /// How many pixels a finger moves before its touch is a drag.
    static float DragThreshold();
};

} // namespace Engine
