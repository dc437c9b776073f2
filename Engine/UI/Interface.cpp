/*
 * Draws the canvases and finds what a touch hits, both by one walk over the object tree.
 * WalkCanvases takes the canvases back to front, and Walk descends from each, handing down the
 * clip, alpha and input flags as the Influence behaviours change them. Drawing, hit tests and
 * listing visible objects are visitors of that walk, so they share its order and its idea of what
 * is hidden. Questions about a single object climb to the root through InheritedBy instead. The
 * walk reads the rectangles that Arrange settles, so Arrange goes before Draw.
 */
#include "Engine/UI/Interface.h"

#include "Engine/Core/Guard.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Batcher.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Inherited.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {
namespace {

template <class T, class Visit>
void ForEachRunning(const Object& object, Visit&& visit) {
    for (const auto& behaviour : object.Behaviours()) {
        T* match = behaviour->IsRunning() ? Object::As<T>(behaviour.get()) : nullptr;
        if (match) visit(*match);
    }
}

// Takes its argument by value, so that siblings each start from their parent's state.
Inherited Within(const Object& object, Inherited inherited) {
    ForEachRunning<Influence>(object, [&](const Influence& influence) { influence.Apply(inherited); });
    return inherited;
}

/// What holds for an object, worked out from the top of the scene.
Inherited InheritedBy(const Object& object) {
    const Rect screen{Vec2{0.0f}, Screen::Size()};
    Inherited inherited = object.Parent() ? InheritedBy(*object.Parent()) : Inherited{screen};
    if (const Canvas* canvas = object.Get<Canvas>()) {
        // A canvas drops the clips above it but keeps the alpha and the flags.
        inherited.Clip = screen;
        // Zero alpha is handed down, which hides even the canvases nested in a disabled one.
        if (!canvas->IsRunning()) inherited.Alpha = 0.0f;
    }
    return Within(object, inherited);
}

template <class Visit>
void Walk(Object& object, const Inherited& inherited, Visit& visit) {
    if (inherited.IsHidden()) return;
    visit(object, inherited);
    for (const auto& child : object.Children()) {
        // Canvases further down are left to the sorted list; entering them here would draw them
        // twice and out of order.
        if (child->IsActive() && !child->Get<Canvas>()) Walk(*child, Within(*child, inherited), visit);
    }
}

/// Back to front, leaving out what is inactive, faded out or under an empty clip.
template <class Visit>
void WalkCanvases(Visit visit) {
    // The list is kept from frame to frame; a walk within a walk takes a list of its own.
    static std::vector<Canvas*> s_kept;
    std::vector<Canvas*> canvases = std::exchange(s_kept, {});
    Canvas::Sort(canvases);
    for (const Canvas* canvas : canvases) Walk(canvas->GetObject(), InheritedBy(canvas->GetObject()), visit);
    s_kept = std::move(canvases);
}

bool IsTouchable(const Object& object) {
    bool isTouchable = false;
    ForEachRunning<IPointerHandler>(object, [&](const IPointerHandler&) { isTouchable = true; });
    ForEachRunning<Graphic>(object, [&](const Graphic& graphic) { isTouchable |= graphic.BlocksPointer(); });
    return isTouchable;
}

bool Covers(const Transform& transform, Vec2 pixel) {
    return transform.WorldRect().Contains(pixel) && transform.LocalRect().Contains(transform.ToLocal(pixel));
}

Rect ClippedRect(const Object& object, const Inherited& inherited) {
    return object.GetTransform().WorldRect().Intersection(inherited.Clip);
}

} // namespace

void Interface::Arrange() {
    Canvas::FitAll();
    Layout::ArrangeAll();
}

void Interface::Draw(Batcher& batcher) {
    WalkCanvases([&](const Object& object, const Inherited& inherited) {
        ForEachRunning<Graphic>(object, [&](Graphic& graphic) {
            const Color tint = graphic.Tint().WithAlpha(graphic.Alpha() * inherited.Alpha);
            const Affine& toPixels = object.GetTransform().LocalToWorld();
            // Leaves only this graphic; the object's other graphics and its children still get
            // their turn.
            if (tint.a <= 0.0f || !inherited.Clip.Overlaps(toPixels.Bounds(graphic.Extent()))) return;
            batcher.SetTransform(toPixels);
            batcher.PushClip(inherited.Clip);
            Guard([&] { graphic.Draw(batcher, tint); });
            batcher.PopClip();
        });
    });
}

Object* Interface::HitAt(Vec2 pixel) {
    Object* topmost = nullptr;
    WalkCanvases([&](Object& object, const Inherited& inherited) {
        // Passes over this object alone. Its children are still walked, but they inherit a false
        // flag.
        if (!inherited.BlocksRaycasts || !inherited.Clip.Contains(pixel)) return;
        // The walk runs back to front, so a later match lies on top and replaces the earlier one.
        if (Covers(object.GetTransform(), pixel) && IsTouchable(object)) topmost = &object;
    });
    return topmost;
}

bool Interface::IsInteractable(const Object& object) { return InheritedBy(object).IsInteractable; }

std::optional<Rect> Interface::VisibleRect(const Object& object) {
    if (!object.IsActive() || !object.GetInParent<Canvas>()) return std::nullopt;
    const Inherited inherited = InheritedBy(object);
    const Rect visible = ClippedRect(object, inherited);
    return inherited.IsHidden() || visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

void Interface::ForEachVisible(const std::function<void(Object&, const Rect&)>& visit) {
    WalkCanvases([&](Object& object, const Inherited& inherited) {
        const Rect visible = ClippedRect(object, inherited);
        if (!visible.IsEmpty()) visit(object, visible);
    });
}

} // namespace Engine
