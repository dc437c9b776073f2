/*
 * Keeps the frame's title and the tab control in step with the chosen tab. A call to SetTab and a
 * selection reported by the tab control take the same path: the tab is stored, then title and page
 * follow from it.
 */
#include "Scripts/Game/UI/Modals/ShopModal.h"

#include "Scripts/Game/UI/Controls/TabControl.h"
#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ShopModal);

void ShopModal::Describe(Engine::Fields<ShopModal>& fields) {
    fields.Add("m_BundleTabText", &ShopModal::m_BundleTabText);
    fields.Add("m_TimeSkipTabText", &ShopModal::m_TimeSkipTabText);
    fields.Add("m_LoginRewardTabText", &ShopModal::m_LoginRewardTabText);
    fields.Add("m_VIPTabText", &ShopModal::m_VIPTabText);
    fields.Add("m_TabControl", &ShopModal::m_TabControl);
}

// Paired with OnDisable, so that enabling the dialog again does not leave two subscriptions.
void ShopModal::OnEnable() { m_TabControl->OnTabSelect.Subscribe({this, &ShopModal::OnTabSelect}); }

void ShopModal::OnDisable() {
    // The tab control may already be gone when the dialog is torn down.
    if (m_TabControl) m_TabControl->OnTabSelect.Unsubscribe({this, &ShopModal::OnTabSelect});
}

void ShopModal::SetTab(ShopTab tab, bool skipAnimation) {
    m_tab = tab;
    UpdateTab(skipAnimation);
}

void ShopModal::UpdateTab(bool skipAnimation) {
    Modal().SetText(TabText());
    m_TabControl->GoToTab(m_tab, skipAnimation);
}

void ShopModal::OnTabSelect(const TabItemData& tab) { SetTab(tab.GetType<ShopTab>()); }

const Engine::LocalizedText& ShopModal::TabText() const {
    switch (m_tab) {
        case ShopTab::TimeSkip: return m_TimeSkipTabText;
        case ShopTab::LoginReward: return m_LoginRewardTabText;
        case ShopTab::VIP: return m_VIPTabText;
        // Covers the bundle tab and any value without a case of its own.
        default: return m_BundleTabText;
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
