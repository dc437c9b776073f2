/*
 * Places a coloured debug strip along one edge of its parent, with a line and an optional filled
 * area. New values come from Draw or from reading the bound fields, and both end in Arrange, which
 * derives the whole layout from them.
 */
#include "Scripts/Game/UI/Debug/UIDebugItem.h"

#include "Engine/UI/Image.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

using Engine::Vec2;

/// The way that a strip reaches in from its edge.
Vec2 Inward(UIDirection direction) {
    switch (direction) {
        case UIDirection::Left: return {-1, 0};
        case UIDirection::Right: return {1, 0};
        case UIDirection::Top: return {0, -1};
        default: return {0, 1};
    }
}

// Works for any edge from the inward direction alone. For (0, -1) the edge is (0.5, 1) and the
// half length (0.5, 0), so the anchors run from (0, 1) to (1, 1): full width at the top, with the
// depth as height and the gap pushing it down.
void PlaceAlongEdge(Engine::Transform& strip, Vec2 inward, float depth, float gap) {
    const Vec2 edge = (Vec2{1} - inward) * 0.5f;
    const Vec2 halfLength = (Vec2{1} - glm::abs(inward)) * 0.5f;
    strip.SetAnchors(edge - halfLength, edge + halfLength);
    strip.SetPivot(edge);
    strip.SetSizeDelta(glm::abs(inward) * depth);
    strip.SetAnchoredPosition(inward * gap);
}

} // namespace

ENGINE_BEHAVIOUR(UIDebugItem);

void UIDebugItem::Describe(Engine::Fields<UIDebugItem>& fields) {
    fields.Add("m_Key", &UIDebugItem::m_Key).ReadOnly();
    fields.Add("m_Size", &UIDebugItem::m_Size);
    fields.Add("m_Color", &UIDebugItem::m_Color);
    fields.Add("m_Direction", &UIDebugItem::m_Direction);
    fields.Add("m_Gap", &UIDebugItem::m_Gap);
    fields.Add("m_ShowArea", &UIDebugItem::m_ShowArea);
    fields.Add("m_LineRect", &UIDebugItem::m_LineRect);
    fields.Add("m_AreaRect", &UIDebugItem::m_AreaRect);
    fields.AfterRead(&UIDebugItem::Arrange);
}

void UIDebugItem::OnCreate() {
    m_LineImage = &m_LineRect->GetObject().Require<Engine::Image>();
    m_AreaImage = &m_AreaRect->GetObject().Require<Engine::Image>();
    Arrange();
}

void UIDebugItem::Draw(std::string key, float size, Engine::Color color, UIDirection direction, float gap,
                       bool showArea) {
    m_Key = std::move(key);
    m_Size = size;
    m_Color = color;
    m_Direction = direction;
    m_Gap = gap;
    m_ShowArea = showArea;
    Arrange();
}

void UIDebugItem::Arrange() {
    constexpr float LINE_THICKNESS = 10;
    // Reading fields can call this before OnCreate has found the images. OnCreate sets both and
    // then arranges, so one check covers the two.
    if (!m_LineImage) return;
    PlaceAlongEdge(GetTransform(), Inward(m_Direction), m_Size, m_Gap);
    // The reversed direction puts the line on the opposite edge, where the strip ends.
    PlaceAlongEdge(*m_LineRect, -Inward(m_Direction), LINE_THICKNESS, 0);
    m_LineImage->SetTint(m_Color);
    m_AreaImage->SetTint(m_Color);
    m_AreaRect->GetObject().SetActive(m_ShowArea);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
