/*
 * Lists canvases from creation to destruction, fits the outermost ones to the screen and sorts the
 * running ones by order. A nested canvas takes its scale from the outermost one and is not fitted.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Immortal.h"
#include "Engine/Host/Screen.h"
#include "Engine/UI/CanvasScaler.h"

namespace Engine {
namespace {

/// Oldest first.
std::vector<Canvas*>& AllCanvases() { return Immortal<std::vector<Canvas*>>(); }

} // namespace

ENGINE_BEHAVIOUR(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) { fields.Add("m_SortingOrder", &Canvas::m_SortingOrder); }

void Canvas::Sort(std::vector<Canvas*>& sorted) {
    sorted.clear();
    for (Canvas* canvas : AllCanvases()) {
        if (!canvas->IsRunning()) continue;
        // Inserting after equal orders keeps the older canvas first: orders 0, 5, 0 come out as
        // first, third, second.
        sorted.insert(std::ranges::upper_bound(sorted, canvas->m_SortingOrder, {}, &Canvas::m_SortingOrder), canvas);
    }
}

void Canvas::FitAll() {
    for (Canvas* canvas : AllCanvases()) canvas->FitToScreen();
}

float Canvas::ScaleFactor() const {
    // Climbs to the outermost canvas, so a scaler on a nested one is not consulted.
    if (const Canvas* outer = Outer()) return outer->ScaleFactor();
    const CanvasScaler* scaler = GetObject().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1.0f;
}

void Canvas::FitToScreen() {
    if (Outer()) return;
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    transform.SetPivot(Vec2{0.5f});
    transform.SetPosition(Screen::Size() * 0.5f);
    // Size and scale cancel out: at scale 2, a screen 1920 wide gives a width of 960, which again
    // covers 1920.
    transform.SetSize(Screen::Size() / scale);
    transform.SetLocalScale(scale);
}

void Canvas::OnCreate() {
    AllCanvases().push_back(this);
    FitToScreen();
}

// The list holds plain pointers, so a canvas must leave it before it is gone.
void Canvas::OnDestroy() { std::erase(AllCanvases(), this); }

const Canvas* Canvas::Outer() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

} // namespace Engine
