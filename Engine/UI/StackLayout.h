#pragma once

#include "Engine/UI/Axis.h"
#include "Engine/UI/Layout.h"

namespace Engine {

/// A column from the top, or a row from the left. Items keep their own length unless they flex or fit their content.
class StackLayout final : public Layout {
public:
    static void Describe(Fields<StackLayout>& fields);

private:
    Vec2 ArrangeContent(Vec2 room) override;
    void SizeItems(std::span<Transform* const> items, Vec2 room) const;
    float GapsBetween(size_t count) const { return count > 0 ? m_Gap * static_cast<float>(count - 1) : 0.0f; }

    Axis m_Axis = Axis::Vertical;
    float m_Gap = 0.0f;
    /// Of the items together, along the axis; `Stretch` shares the length out evenly.
    Alignment m_Justify = Alignment::Start;
    /// Of each item, across the axis.
    Alignment m_Align = Alignment::Stretch;
};

} // namespace Engine
