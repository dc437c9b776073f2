#include "Scripts/Game/UI/Items/BundleItem.h"

#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Helper/ShopPurchase.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(BundleItem);

void BundleItem::Describe(Engine::Fields<BundleItem>& fields) {
    fields.Add("m_BundleNameText", &BundleItem::m_BundleNameText);
    fields.Add("m_BundleDescriptionText", &BundleItem::m_BundleDescriptionText);
    fields.Add("m_BundleTimer", &BundleItem::m_BundleTimer);
    fields.Add("m_BuyButton", &BundleItem::m_BuyButton);
    fields.Add("m_ModelContainer", &BundleItem::m_ModelContainer);
}

void BundleItem::OnEnable() {
    m_subscriptions.Add(m_BuyButton->OnClick, {this, [this] { ShopPurchase::BuyBundle(*m_BuyButton, m_bundle); }});
}

void BundleItem::Init(std::shared_ptr<BundleAgent::BundleItem> bundle) {
    const bool isAnother = !m_bundle || m_bundle->Id() != bundle->Id();
    m_bundle = std::move(bundle);
    if (isAnother) UpdateDisplay();
    UpdateTime();
}

void BundleItem::UpdateDisplay() {
    m_BundleNameText->SetText(m_bundle->Name());
    m_BundleDescriptionText->SetText(m_bundle->Description());
    m_ModelContainer->DestroyChildren();
    if (const Engine::Template model = ShopPurchase::ModelOf(*m_bundle)) model.Instantiate(m_ModelContainer.Get());
}

void BundleItem::UpdateTime() {
    const auto days = (m_bundle->Deadline() - Time::Now()) / std::chrono::days(1);
    m_BundleTimer->SetValues(
        {{"days", days > 0 ? fmt::format("{}d ", days) : ""}, {"value", m_bundle->RemainingTime()}});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
