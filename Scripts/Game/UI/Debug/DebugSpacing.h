#pragma once

#include "Scripts/ORM/Framework.h"

namespace Engine {
class Canvas;
}

namespace Velmora::Games::Tidelorn::Game::UI {

/// A red grid over the safe area, for checking the spacing of the interface.
class DebugSpacing final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<DebugSpacing>& fields);

    float Spacing() const { return m_Spacing; }
    bool DrawGrid() const { return m_DrawGrid; }
    bool DrawColumns() const { return m_DrawColumns && m_DrawGrid; }
    bool DrawRows() const { return m_DrawRows && m_DrawGrid; }

    void DrawSpacing();

private:
    void OnStart() override { DrawSpacing(); }
    /// `axis` is the one along which the stripes follow each other: half of them from either edge.
    void DrawStripes(Engine::Object& grid, int axis, std::string_view name) const;
    void DrawStripe(Engine::Object& grid, std::string name, int axis, float edge, float distance, float width) const;

    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::Object> m_parent;
    float m_Spacing = 16;
    float m_Transparency = 0.75f;
    bool m_DrawGrid = true;
    bool m_DrawColumns = true;
    bool m_DrawRows = true;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
