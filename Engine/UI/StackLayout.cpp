/*
 * Lays items in a line in two steps: SizeItems first settles their lengths, then ArrangeContent
 * sums those and places the items one after another. Sizes must be final before the sum, since the
 * spare room that justifies the line comes from it.
 */
#include "Engine/UI/StackLayout.h"

namespace Engine {
namespace {

void SetSide(Transform& item, int axis, float length) { axis == 0 ? item.SetWidth(length) : item.SetHeight(length); }

} // namespace

ENGINE_BEHAVIOUR(StackLayout);

void StackLayout::Describe(Fields<StackLayout>& fields) {
    fields.Include<Layout>();
    fields.Add("m_Axis", &StackLayout::m_Axis);
    fields.Add("m_Gap", &StackLayout::m_Gap);
    fields.Add("m_Justify", &StackLayout::m_Justify);
    fields.Add("m_Align", &StackLayout::m_Align);
}

Vec2 StackLayout::ArrangeContent(Vec2 room) {
    const int along = IndexOf(m_Axis), across = 1 - along;
    const std::span<Transform* const> items = Items();
    SizeItems(items, room);

    Vec2 content{0.0f};
    content[along] = GapsBetween(items.size());
    for (const Transform* item : items) {
        content[along] += item->Size()[along];
        content[across] = std::max(content[across], item->Size()[across]);
    }

    // A side without limit takes the content's own length, so its spare room is zero rather than
    // infinite.
    const Vec2 bounds = glm::mix(room, content, glm::isinf(room));
    Vec2 corner{0.0f};
    corner[along] = (bounds[along] - content[along]) * LeadOf(m_Justify);
    for (Transform* item : items) {
        corner[across] = (bounds[across] - item->Size()[across]) * LeadOf(m_Align);
        Place(*item, corner);
        corner[along] += item->Size()[along] + m_Gap;
    }
    return content;
}

void StackLayout::SizeItems(std::span<Transform* const> items, Vec2 room) const {
    const int along = IndexOf(m_Axis), across = 1 - along;
    // An item's own positive flex wins, then Stretch gives a share of 1. Unlimited room has
    // nothing to share, so nothing flexes.
    const auto flexOf = [&](const Transform* item) {
        if (std::isinf(room[along])) return 0.0f;
        const LayoutItem* wishes = item->GetObject().Get<LayoutItem>();
        return wishes && wishes->Flex() > 0.0f ? wishes->Flex() : m_Justify == Alignment::Stretch ? 1.0f : 0.0f;
    };

    float spare = room[along] - GapsBetween(items.size());
    float totalFlex = 0.0f;
    for (Transform* item : items) {
        // The width across is set before Settle, so that an item's own layout works with it.
        if (m_Align == Alignment::Stretch && !std::isinf(room[across])) SetSide(*item, across, room[across]);
        const float flex = flexOf(item);
        totalFlex += flex;
        if (flex > 0.0f) continue;
        Settle(*item);
        spare -= item->Size()[along];
    }
    if (totalFlex == 0.0f) return;

    for (Transform* item : items) {
        const float flex = flexOf(item);
        if (flex == 0.0f) continue;
        // With room for 500, two gaps of 10 and a fixed item of 180, 300 is spare: flexes of 1 and
        // 2 get 100 and 200. Overfull room gives them zero, not a negative length.
        SetSide(*item, along, std::max(spare, 0.0f) * flex / totalFlex);
        Settle(*item);
    }
}

} // namespace Engine
