/*
 * Shows a currency pack with its amount, bonus and sale state, and runs its purchase from the buy
 * button. Init stores the pack and fills the tile; there is no change signal here, so whoever
 * alters a pack has to call UpdateDisplay. Buying goes through ShopPurchase, which is given a
 * callback that returns the reward dialog.
 */
#include "Scripts/Game/UI/Items/ShopItem.h"

#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Helper/ShopPurchase.h"
#include "Scripts/Game/UI/Text/RichTextExtension.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ShopItem);

void ShopItem::Describe(Engine::Fields<ShopItem>& fields) {
    fields.Add("m_AmountText", &ShopItem::m_AmountText);
    fields.Add("m_BuyButton", &ShopItem::m_BuyButton);
    fields.Add("m_Sprite", &ShopItem::m_Sprite);
    fields.Add("m_SaleTag", &ShopItem::m_SaleTag);
    fields.Add("m_XpText", &ShopItem::m_XpText);
    fields.Add("m_AmmountReducedText", &ShopItem::m_AmmountReducedText);
    fields.Add("m_ReducedWrapper", &ShopItem::m_ReducedWrapper);
    fields.Add("m_PercentageReducedText", &ShopItem::m_PercentageReducedText);
}

// The click handler does not depend on the pack, so Init need not subscribe again; Buy looks up
// the current pack at each click.
void ShopItem::OnEnable() { m_subscriptions.Add(m_BuyButton->OnClick, {this, &ShopItem::Buy}); }

void ShopItem::Init(std::shared_ptr<BundleAgent::CurrencyItem> pack) {
    m_currencyItem = std::move(pack);
    UpdateDisplay();
}

void ShopItem::UpdateDisplay() {
    if (!m_currencyItem) return;
    const CurrencyItem& pack = *m_currencyItem;
    m_SaleTag->SetActive(pack.IsOnSale());
    m_XpText->SetText(
        RichTextExtension::ReplaceIcons("+" + Numbers::HugeNumber(pack.XP()).ToPlainString(false) + "[xp_]"));

    // Two labels carry the same amount, and the VIP flag picks the visible one. Both are filled
    // each time, so neither holds an old value when the flag changes.
    m_AmountText->GetObject().SetActive(!pack.IsVIPReduced());
    m_AmountText->SetValue("value", pack.DisplayAmount());
    m_AmmountReducedText->GetObject().SetActive(pack.IsVIPReduced());
    m_AmmountReducedText->SetValue("value", pack.DisplayAmount());
    m_ReducedWrapper->SetActive(pack.IsVIPReduced());
    m_PercentageReducedText->SetText("+ " + pack.VIPReduction());
}

void ShopItem::Buy() {
    if (!m_currencyItem) return;
    ShopPurchase::Run(*m_BuyButton, [this] {
        // Remains null if the purchase reports no received amount before Buy returns, and the
        // caller then gets no dialog.
        IModal* dialog = nullptr;
        const auto show = [&](Numbers::Resource received) {
            dialog = &ModalManager::Instance()->ShowRewardModal(received, m_Sprite, GameManager::CurrentMode(), true);
        };
        m_currencyItem->Buy({this, show});
        return dialog;
    });
}

} // namespace Velmora::Games::Tidelorn::Game::UI
