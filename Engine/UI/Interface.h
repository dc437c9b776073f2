#pragma once

#include <functional>
#include <optional>

#include "Engine/Math/Rect.h"

namespace Engine {

class Batcher;
class Object;

/// All canvases together: what they show, and what lies under a finger. Positions are pixels from the bottom left.
class Interface {
public:
    /// Fits the canvases to the screen and runs the layouts, once everything else of the frame has moved.
    static void Arrange();
    static void Draw(Batcher& batcher);

    /// The topmost object that stops a touch there, or null.
    static Object* HitAt(Vec2 pixel);
    /// No group at or above it turns input away.
    static bool IsInteractable(const Object& object);
    /// The part of its rectangle that is on screen and not clipped away; none when it is inactive or faded out.
    /// Something else may still cover it.
    static std::optional<Rect> VisibleRect(const Object& object);
    /// Every object that has such a part, back to front.
    static void ForEachVisible(const std::function<void(Object&, const Rect& visible)>& visit);
};

} // namespace Engine
