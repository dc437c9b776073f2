/*
 * Stretches its object over the parent with anchors at the corners, then insets it by offsets from
 * the screen's safe area, converted to the parent's space.
 */
#include "Engine/UI/SafeArea.h"

#include "Engine/Host/Screen.h"

namespace Engine {

ENGINE_BEHAVIOUR(SafeArea);

void SafeArea::Fit() {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return;
    const Rect whole = parent->LocalRect();
    const Rect safe = parent->LocalToWorld().Inverse().Bounds(Screen::SafeArea()).Intersection(whole);
    GetTransform().SetAnchors(Vec2{0.0f}, Vec2{1.0f});
    GetTransform().SetOffsets(safe.Min - whole.Min, safe.Max - whole.Max);
}

} // namespace Engine
