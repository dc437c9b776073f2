#include "Scripts/Game/UI/Helper/TabletWidthHelper.h"

#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::SystemManager;

ENGINE_BEHAVIOUR(TabletWidthHelper);

void TabletWidthHelper::Describe(Engine::Fields<TabletWidthHelper>& fields) {
    fields.Add("m_borderSize", &TabletWidthHelper::m_borderSize);
}

void TabletWidthHelper::OnCreate() {
    const Engine::Transform& rect = GetTransform();
    m_mobile = {rect.AnchorMin().x, rect.AnchorMax().x, rect.Pivot().x, rect.AnchoredPosition().x, rect.SizeDelta().x};
}

void TabletWidthHelper::OnEnable() {
    SystemManager::OnDeviceChanged.Subscribe({this, &TabletWidthHelper::UpdateWidth});
}

void TabletWidthHelper::OnDisable() {
    SystemManager::OnDeviceChanged.Unsubscribe({this, &TabletWidthHelper::UpdateWidth});
}

void TabletWidthHelper::UpdateWidth() {
    auto layout = m_mobile;
    if (SystemManager::DeviceType() == Core::DeviceType::Tablet) {
        layout = {0.5f, 0.5f, 0.5f, 0.0f, UIManager::ContentWidthTablet() - 2.0f * static_cast<float>(m_borderSize)};
    }
    Engine::Transform& rect = GetTransform();
    rect.SetAnchors({layout.AnchorMin, rect.AnchorMin().y}, {layout.AnchorMax, rect.AnchorMax().y});
    rect.SetPivot({layout.Pivot, rect.Pivot().y});
    rect.SetAnchoredPosition({layout.Position, rect.AnchoredPosition().y});
    rect.SetSizeDelta({layout.Size, rect.SizeDelta().y});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
