/*
 * Builds a grid of translucent red stripes from plain image objects under the canvas. DrawSpacing
 * clears the old grid, fits the parent to the screen's safe area and then adds columns, rows and
 * four margins. DrawStripes works out the distances, and DrawStripe turns each into anchors and
 * offsets.
 */
#include "Scripts/Game/UI/Debug/DebugSpacing.h"

#include "Engine/Host/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Engine::Vec2;

ENGINE_BEHAVIOUR(DebugSpacing);

void DebugSpacing::Describe(Engine::Fields<DebugSpacing>& fields) {
    fields.Add("m_Spacing", &DebugSpacing::m_Spacing).Range(4, 64);
    fields.Add("m_Transparency", &DebugSpacing::m_Transparency).Range(0, 1);
    fields.Add("m_DrawGrid", &DebugSpacing::m_DrawGrid);
    fields.Add("m_DrawColumns", &DebugSpacing::m_DrawColumns).EditableIf("m_DrawGrid");
    fields.Add("m_DrawRows", &DebugSpacing::m_DrawRows).EditableIf("m_DrawGrid");
    fields.Action("DrawSpacing", &DebugSpacing::DrawSpacing);
}

void DebugSpacing::DrawSpacing() {
    if (!m_canvas) m_canvas = GetObject().GetInChildren<Engine::Canvas>();
    if (!m_parent && !m_canvas->GetObject().Children().empty()) m_parent = m_canvas->GetObject().Children()[0].get();
    // Clearing comes before the early return, so that switching the grid off also removes the old
    // one, and drawing again doesn't pile up stripes.
    m_parent->DestroyChildren();
    if (!m_DrawGrid || m_Spacing < 1) return;

    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const float scale = m_canvas->ScaleFactor();
    m_parent->GetTransform().SetAnchors(Vec2{0}, Vec2{0});
    // Divides screen pixels by the canvas scale to get canvas units: 1170 pixels at a scale of 3
    // become 390.
    m_parent->GetTransform().SetOffsets(Vec2{safeArea.Min.x, 0} / scale, safeArea.Max / scale);

    Engine::Object& grid = Engine::Object::Create("Spacing", m_parent.Get());
    // Stretches the grid over its parent; DrawStripes reads the resulting size to count its
    // stripes.
    grid.GetTransform().SetAnchors(Vec2{0}, Vec2{1});
    if (DrawColumns()) DrawStripes(grid, 0, "Column");
    if (DrawRows()) DrawStripes(grid, 1, "Row");
    for (const int axis : {0, 1}) {
        for (const float edge : {0.0f, 1.0f}) DrawStripe(grid, "Margin", axis, edge, 0, 3 * m_Spacing);
    }
}

void DebugSpacing::DrawStripes(Engine::Object& grid, int axis, std::string_view name) const {
    // Each stripe is followed by a gap of equal width. A size of 390 with a spacing of 16 gives 12
    // stripes, six from each edge at distances 0, 32 and so on up to 160. An odd count puts the
    // extra stripe on the far side.
    const int count = static_cast<int>(grid.GetTransform().Size()[axis] / m_Spacing / 2);
    for (int i = 0; i < count; ++i) {
        const bool isNear = i < count / 2;
        const float distance = 2 * m_Spacing * static_cast<float>(isNear ? i : i - count / 2);
        DrawStripe(grid, fmt::format("{} {}", name, distance), axis, isNear ? 0 : 1, distance, m_Spacing);
    }
}

void DebugSpacing::DrawStripe(Engine::Object& grid, std::string name, int axis, float edge, float distance,
                              float width) const {
    // Takes the vector by value and returns the copy with one axis replaced.
    const auto with = [axis](Vec2 vector, float value) { return vector[axis] = value, vector; };
    Engine::Object& stripe = Engine::Object::Create(std::move(name), &grid);
    Engine::Transform& transform = stripe.GetTransform();
    transform.SetAnchors(with(Vec2{0}, edge), with(Vec2{1}, edge));
    // The pivot lies on the same edge as the anchors, so the distance runs from that edge to the
    // stripe's nearer side.
    transform.SetPivot(with(Vec2{0.5f}, edge));
    transform.SetSizeDelta(with(Vec2{0}, width));
    // The far edge needs a negative offset to move inward.
    transform.SetAnchoredPosition(with(Vec2{0}, edge == 0 ? distance : -distance));
    stripe.Add<Engine::Image>().SetTint({1, 0, 0, m_Transparency});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
