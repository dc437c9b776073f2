#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// One layer of the interface. Layers are drawn by sorting order, and of two with the same order the newer is on top.
///
/// An outermost canvas covers the screen, and its world space is the screen's pixels. A canvas within another keeps
/// its place and the groups above it, but sorts by itself. Disabling a canvas hides all that is below it.
class Canvas final : public Behaviour {
public:
    using KindRoot = Canvas;
    static constexpr BehaviourKind KIND = BehaviourKind::Canvas;

    Canvas() : Behaviour(KIND) {}
    static void Describe(Fields<Canvas>& fields);

    /// Fills the list with the running canvases, back to front.
    static void Sort(std::vector<Canvas*>& sorted);
    /// Follows a change of the screen or of a scaler. The interface does this every frame.
    static void FitAll();

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Pixels to the canvas unit.
    float ScaleFactor() const;
    void FitToScreen();

private:
    void OnCreate() override;
    void OnDestroy() override;
    const Canvas* Outer() const;

    int m_SortingOrder = 0;
};

} // namespace Engine
