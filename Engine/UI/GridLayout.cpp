/*
 * Places the items row by row in equal cells and returns the size they need to Layout::Arrange.
 */
#include "Engine/UI/GridLayout.h"

namespace Engine {

ENGINE_BEHAVIOUR(GridLayout);

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Include<Layout>();
    fields.Add("m_Columns", &GridLayout::m_Columns);
    fields.Add("m_CellHeight", &GridLayout::m_CellHeight);
    fields.Add("m_Gap", &GridLayout::m_Gap);
    fields.Add("m_Justify", &GridLayout::m_Justify);
}

Vec2 GridLayout::ArrangeContent(Vec2 room) {
    const std::span<Transform* const> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = std::max(m_Columns, 1);
    const float width = std::isinf(room.x) ? 0.0f : room.x;
    // The step from one cell to the next, gap included: a width of 320 with a gap of 10 and 3
    // columns gives 110, so cells are 100 wide.
    const Vec2 pitch{(width + m_Gap.x) / static_cast<float>(columns), m_CellHeight + m_Gap.y};

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Above zero only in a last row that is not full: 5 items in 3 columns leave 1 empty cell,
        // so centring shifts that row by half a pitch.
        const int emptyCells = std::max((row + 1) * columns - count, 0);
        const float lead = static_cast<float>(emptyCells) * LeadOf(m_Justify);
        Transform& item = *items[static_cast<size_t>(i)];
        item.SetSize(pitch - m_Gap);
        Place(item, (Vec2{i % columns, row} + Vec2{lead, 0.0f}) * pitch);
    }
    const int rows = (count + columns - 1) / columns;
    return {width, std::max(static_cast<float>(rows) * pitch.y - m_Gap.y, 0.0f)};
}

} // namespace Engine
