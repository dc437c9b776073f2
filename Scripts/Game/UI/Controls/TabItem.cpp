/*
 * Shows a tab's icon and selected background and reports clicks with the tab's data. A click
 * doesn't select the item; whoever listens to OnClick decides that and calls SetIsSelected.
 */
#include "Scripts/Game/UI/Controls/TabItem.h"

#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(TabItem);

void TabItem::Describe(Engine::Fields<TabItem>& fields) {
    fields.Add("m_IsSelected", &TabItem::m_IsSelected);
    fields.Add("m_BackgroundRef", &TabItem::m_BackgroundRef);
    fields.Add("m_IconRef", &TabItem::m_IconRef);
    fields.Add("m_Data", &TabItem::m_Data);
    fields.Add("OnClick", &TabItem::OnClick);
}

void TabItem::SetData(TabItemData data) {
    m_Data = std::move(data);
    UpdateDisplay();
}

void TabItem::SetIsSelected(bool isSelected) {
    // Redraws only on a real change, so an owner can set the state on a whole row of items
    // cheaply.
    if (std::exchange(m_IsSelected, isSelected) != isSelected) UpdateDisplay();
}

void TabItem::UpdateDisplay() {
    m_IconRef->SetSprite(m_Data.Icon());
    m_BackgroundRef->GetObject().SetActive(m_IsSelected);
}

void TabItem::OnPointerClick(const Engine::PointerEvent&) {
    // Listeners are invoked before the sound and the click count.
    OnClick.Invoke(this, m_Data);
    PlaySound(SoundName::UI_TabClick);
    CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
