/*
 * Keeps the shop dialog's chosen tab together with one title text per tab and a reference to the
 * tab control.
 */
#pragma once

#include "Scripts/Game/UI/Modals/ModalContent.h"
#include "Scripts/Game/UI/Modals/ShopTab.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class TabControl;
class TabItemData;

/// The shop: four tabs, under a title that follows the chosen one.
class ShopModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<ShopModal>& fields);

    ShopTab Tab() const { return m_tab; }
    void SetTab(ShopTab tab, bool skipAnimation = false);
    void UpdateTab(bool skipAnimation);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTabSelect(const TabItemData& tab);
    // Returns a reference, not a copy, so the text must outlive the call, as the four members
    // below do.
    const Engine::LocalizedText& TabText() const;

    ShopTab m_tab = ShopTab::Bundle;

    // One title for each value of ShopTab; a new tab needs its own here.
    Engine::LocalizedText m_BundleTabText;
    Engine::LocalizedText m_TimeSkipTabText;
    Engine::LocalizedText m_LoginRewardTabText;
    Engine::LocalizedText m_VIPTabText;
    Engine::Ref<TabControl> m_TabControl;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
