/*
 * Runs the enabled layouts once per pass, outermost first, and helps them place their children.
 * Arrange takes the padding off the object's size, lets ArrangeContent place the items, and sets
 * the fitted sides from the size it returns. Settle arranges an inner layout ahead of its turn,
 * and the pass number keeps ArrangeAll from repeating it.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Core/Immortal.h"
#include "Engine/UI/Graphic.h"

namespace Engine {
namespace {

/// Shallowest first, so that each finds its own rectangle settled.
std::vector<Layout*>& RunningLayouts() { return Immortal<std::vector<Layout*>>(); }

std::uint64_t s_pass = 0;

int DepthOf(const Layout* layout) {
    int depth = 0;
    for (const Object* object = &layout->GetObject(); object; object = object->Parent()) ++depth;
    return depth;
}

} // namespace

ENGINE_BEHAVIOUR(LayoutItem);

void Codec<Padding>::Read(Padding& value, const Node& node, const ReadContext&) {
    float sides[4];
    ReadFloats(node, sides);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void Codec<Padding>::Write(const Padding& value, JsonWriter& writer) {
    // Read takes the sides by position, so this order has to match it.
    writer.String(fmt::format("{} {} {} {}", value.Left, value.Top, value.Right, value.Bottom));
}

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("m_Padding", &Layout::m_Padding);
    fields.Add("m_FitsWidth", &Layout::m_FitsWidth);
    fields.Add("m_FitsHeight", &Layout::m_FitsHeight);
}

void Layout::ArrangeAll() {
    ++s_pass;
    // Walks the live list, so arranging must not enable or disable a layout.
    for (Layout* layout : RunningLayouts()) {
        if (layout->m_lastPass != s_pass) layout->Arrange();
    }
}

void Layout::Arrange() {
    m_lastPass = s_pass;
    Transform& transform = GetTransform();
    const Vec2 inner = glm::max(transform.Size() - m_Padding.Total(), 0.0f);
    // A fitted side gets unlimited room, so that the content states its own need rather than echo
    // the current size.
    const Vec2 room{m_FitsWidth ? Graphic::UNLIMITED : inner.x, m_FitsHeight ? Graphic::UNLIMITED : inner.y};
    const Vec2 needed = ArrangeContent(room) + m_Padding.Total();
    if (m_FitsWidth) transform.SetWidth(needed.x);
    if (m_FitsHeight) transform.SetHeight(needed.y);
}

std::span<Transform* const> Layout::Items() {
    // The returned span views this list, so it holds only until the next call on the same layout.
    m_items.clear();
    for (const auto& child : GetObject().Children()) {
        const LayoutItem* item = child->Get<LayoutItem>();
        if (child->IsActiveSelf() && !(item && item->IsIgnored())) m_items.push_back(&child->GetTransform());
    }
    return m_items;
}

void Layout::Settle(const Transform& item) {
    Layout* layout = item.GetObject().Get<Layout>();
    if (layout && layout->IsEnabled()) layout->Arrange();
}

void Layout::Place(Transform& item, Vec2 corner) const {
    // Read before the anchors change; once they meet in one point, the size delta is the size
    // itself.
    const Vec2 size = item.Size();
    const Vec2 topLeft{m_Padding.Left + corner.x, -m_Padding.Top - corner.y};
    item.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    item.SetSizeDelta(size);
    // From the top left corner to the pivot: an item of 100 by 40 with a centred pivot moves by 50
    // and -20.
    item.SetAnchoredPosition(topLeft + size * (item.Pivot() - Vec2{0.0f, 1.0f}));
}

float Layout::LeadOf(Alignment alignment) {
    return alignment == Alignment::Center ? 0.5f : alignment == Alignment::End ? 1.0f : 0.0f;
}

void Layout::OnEnable() {
    std::vector<Layout*>& layouts = RunningLayouts();
    layouts.insert(std::ranges::upper_bound(layouts, DepthOf(this), {}, DepthOf), this);
}

void Layout::OnDisable() { std::erase(RunningLayouts(), this); }

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("m_IsIgnored", &LayoutItem::m_IsIgnored);
    fields.Add("m_Flex", &LayoutItem::m_Flex);
}

} // namespace Engine
