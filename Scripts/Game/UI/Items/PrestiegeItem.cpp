/*
 * Displays one prestige upgrade and buys its next level on a click. Init binds the item, and the
 * item's change signal then leads back to UpdateDisplay, so the view is refreshed through the
 * signal and not by the purchase code itself. Subscriptions are held only while the behaviour
 * runs.
 */
#include "Scripts/Game/UI/Items/PrestiegeItem.h"

#include "Engine/UI/Image.h"
#include "Scripts/Game/Agents/PrestigeItem.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Helper/FindPicture.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(PrestiegeItem);

void PrestiegeItem::Describe(Engine::Fields<PrestiegeItem>& fields) {
    fields.Add("m_Icon", &PrestiegeItem::m_Icon);
    fields.Add("m_Label", &PrestiegeItem::m_Label);
    fields.Add("m_Level", &PrestiegeItem::m_Level);
    fields.Add("m_Value", &PrestiegeItem::m_Value);
    fields.Add("m_Description", &PrestiegeItem::m_Description);
    fields.Add("m_Button", &PrestiegeItem::m_Button);
    fields.Add("m_ButtonMax", &PrestiegeItem::m_ButtonMax);
}

void PrestiegeItem::Init(std::shared_ptr<PrestigeItem> item) {
    m_subscriptions.Clear();
    m_item = std::move(item);
    // A running behaviour has had its OnEnable already, perhaps with no item, so the handlers are
    // added here; otherwise the later enable adds them. The Clear above keeps them from doubling.
    if (IsRunning()) OnEnable();
    m_Label->SetText(m_item->Name());
    m_Description->SetText(m_item->Description());
    UpdateDisplay();
}

void PrestiegeItem::UpdateDisplay() {
    m_Level->SetValue("level", m_item->Level());
    // Level 0 has no effect to show yet and prints a dash in place of a percentage.
    m_Value->SetValue("value", m_item->Level() > 0 ? m_item->Modifier().ToUIPercentString() + "%" : "-");
    m_Description->SetValue("valuePercent", m_item->NextModifier().ToUIPercentString());
    // The two buttons share one condition with opposite signs, so exactly one of them is active.
    m_ButtonMax->GetObject().SetActive(m_item->IsMaxLevel());
    m_Button->GetObject().SetActive(!m_item->IsMaxLevel());
    m_Button->SetResourceCost(m_item->Cost());
    m_Icon->SetSprite(FindPicture(&SpriteStore::GetUpgradeIcon, m_item->Id(), m_item->SpriteIndex()));
}

void PrestiegeItem::OnEnable() {
    if (!m_item) return;
    m_subscriptions.Add(m_Button->OnClick, {this, &PrestiegeItem::Upgrade});
    m_subscriptions.Add(m_item->OnChange, {this, &PrestiegeItem::UpdateDisplay});
}

void PrestiegeItem::Upgrade() {
    // Stays disabled for the length of the call, so the button cannot start a second purchase from
    // within the first.
    m_Button->SetIsDisabled(true);
    m_item->Upgrade();
    m_Button->SetIsDisabled(false);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
