#pragma once

#include "Engine/UI/Layout.h"

namespace Engine {

/// Rows of equal cells that share the object's width, filled from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    Vec2 ArrangeContent(Vec2 room) override;

    int m_Columns = 2;
    float m_CellHeight = 100.0f;
    Vec2 m_Gap{0.0f};
    /// Of a last row that is not full.
    Alignment m_Justify = Alignment::Start;
};

} // namespace Engine
