#pragma once

#include "Engine/Math/Affine.h"
#include "Engine/Math/Color.h"

namespace Engine {

class Batcher;
class DebugLines;

/// A behaviour that can show its workings to a developer.
class IDrawsDebugLines {
public:
    virtual void OnDrawDebugLines(DebugLines& lines) const = 0;

protected:
    ~IDrawsDebugLines() = default;
};

/// Thin outlines over the world, given in world units. They are off unless a developer switches them on.
class DebugLines {
public:
    static inline bool IsShown = false;

    /// Has every running behaviour that can do so draw its lines.
    static void Draw(Batcher& batcher, const Affine& worldToScreen);

    DebugLines(Batcher& batcher, const Affine& worldToScreen) : m_batcher(batcher), m_toScreen(worldToScreen) {}

    void SetColor(const Color& color) { m_color = color; }
    void Line(Vec2 from, Vec2 to);
    void Circle(Vec2 center, float radius);
    /// The rectangle's outline, as placed in the world by `space`.
    void Box(const Rect& rect, const Affine& space = {});

private:
    Batcher& m_batcher;
    Affine m_toScreen;
    Color m_color;
};

} // namespace Engine
