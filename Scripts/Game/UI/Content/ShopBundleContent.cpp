/*
 * Runs the bundle tab around an agent that is made on enable and dropped on disable. The agent's
 * first callback binds the currency tiles and draws the tab, its second redraws the offer, the
 * sale note and the tiles; the advert bundle's button starts a purchase.
 */
#include "Scripts/Game/UI/Content/ShopBundleContent.h"

#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Helper/ShopPurchase.h"
#include "Scripts/Game/UI/Items/BundleItem.h"
#include "Scripts/Game/UI/Items/ShopItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ShopBundleContent);

void ShopBundleContent::Describe(Engine::Fields<ShopBundleContent>& fields) {
    fields.Add("m_BundleItem", &ShopBundleContent::m_BundleItem);
    fields.Add("m_ShopItems", &ShopBundleContent::m_ShopItems);
    fields.Add("m_FirstTimeSaleInfo", &ShopBundleContent::m_FirstTimeSaleInfo);
    fields.Add("m_AdsBundle", &ShopBundleContent::m_AdsBundle);
    fields.Add("m_AdsBundleButton", &ShopBundleContent::m_AdsBundleButton);
}

void ShopBundleContent::OnEnable() {
    m_bundleAgent.emplace(Engine::Action(this, &ShopBundleContent::OnInit),
                          Engine::Action(this, &ShopBundleContent::UpdateBundle));
    m_subscriptions.Add(m_AdsBundleButton->OnClick, {this, &ShopBundleContent::OnAdsBundleButtonClick});
}

void ShopBundleContent::OnDisable() {
    m_subscriptions.Clear();
    m_countdown.Stop();
    // Comes last: the click handler reads the agent, so the subscription has to be gone first.
    m_bundleAgent.reset();
}

void ShopBundleContent::OnInit() {
    for (std::size_t index = 0; index < m_ShopItems.size(); ++index) {
        // Tiles and items are paired by position, so the agent must have at least as many items as
        // there are tiles.
        m_ShopItems[index]->Init(m_bundleAgent->CurrencyItems().at(index));
    }
    UpdateBundle();
}

void ShopBundleContent::UpdateBundle() {
    m_AdsBundle->SetActive(m_bundleAgent->AdsBundle() != nullptr);
    m_FirstTimeSaleInfo->SetActive(BundleAgent::IsOnSale());
    for (const auto& item : m_ShopItems) item->UpdateDisplay();

    const auto offer = m_bundleAgent->CurrentBundle();
    m_BundleItem->GetObject().SetActive(offer != nullptr);
    // Without an offer the tile is hidden and its clock has nothing to count.
    if (!offer) return m_countdown.Stop();
    m_BundleItem->Init(offer);
    // Ticks once a second in real time, after Init has given the tile its offer.
    m_countdown.Repeat(1, {m_BundleItem.Get(), &BundleItem::UpdateTime}, Engine::TimeBase::Real);
}

void ShopBundleContent::OnAdsBundleButtonClick() {
    ShopPurchase::BuyBundle(*m_AdsBundleButton, m_bundleAgent->AdsBundle());
}

} // namespace Velmora::Games::Tidelorn::Game::UI
