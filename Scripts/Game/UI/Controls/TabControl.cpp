#include "Scripts/Game/UI/Controls/TabControl.h"

#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Effects/FeedbackHelper.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(TabControl);

void TabControl::Describe(Engine::Fields<TabControl>& fields) {
    fields.Add("m_TabItemTemplate", &TabControl::m_TabItemTemplate);
    fields.Add("m_TabItemsRef", &TabControl::m_TabItemsRef);
    fields.Add("m_ContentRef", &TabControl::m_ContentRef);
    fields.Add("m_Tabs", &TabControl::m_Tabs);
    fields.Add("m_StartTab", &TabControl::m_StartTab);
}

void TabControl::OnEnable() { Core::GameStateEvents::OnUpdatedUnlocks.Subscribe({this, &TabControl::UpdateTabs}); }

void TabControl::OnDisable() { Core::GameStateEvents::OnUpdatedUnlocks.Unsubscribe({this, &TabControl::UpdateTabs}); }

void TabControl::OnStart() {
    if (m_Tabs.empty()) return;
    for (const TabItemData& tab : m_Tabs) AddTab(tab);

    const TabItemData* start = FindTab(m_StartTab);
    if (!start) start = &m_Tabs.front();
    if (start->HasContent() && !start->HasUnlockedContent() && FirstUnlockedTab()) start = FirstUnlockedTab();
    MarkSelected(*start);
    if (start->HasContent()) SwitchContent(*start, true);
    m_isInitialized = true;
    UpdateTabs();
}

bool TabControl::GoToTabNamed(const std::string& name, bool skipAnimation) {
    if (m_isNavigationLocked) return false;
    if (!m_isInitialized) {
        m_StartTab = name;
        return true;
    }
    const TabItemData* tab = FindTab(name);
    if (tab) OnTabClicked(*tab, skipAnimation);
    return tab != nullptr;
}

const TabItemData* TabControl::FindTab(const std::string& name) const {
    const auto tab = std::ranges::find(m_Tabs, name, &TabItemData::Name);
    return tab == m_Tabs.end() ? nullptr : &*tab;
}

const TabItemData* TabControl::FirstUnlockedTab() const {
    const auto tab = std::ranges::find_if(m_Tabs, &TabItemData::HasUnlockedContent);
    return tab == m_Tabs.end() ? nullptr : &*tab;
}

void TabControl::AddTab(const TabItemData& tab) {
    auto& item = m_TabItemTemplate.Instantiate<TabItem>(&m_TabItemsRef->GetObject());
    item.GetObject().SetName(tab.Name());
    item.SetData(tab);
    item.OnClick.Subscribe({this, [this, &tab] { OnTabClicked(tab, false); }});
    m_TabItems.push_back(&item);
}

void TabControl::MarkSelected(const TabItemData& tab) {
    for (const auto& item : m_TabItems) item->SetIsSelected(item->Data() == tab);
}

void TabControl::OnTabClicked(const TabItemData& tab, bool skipAnimation) {
    if (m_isNavigationLocked || &tab == m_currentTabItem) return;
    m_isNavigationLocked = true;
    MarkSelected(tab);
    OnTabSelect.Invoke(this, tab);
    tab.HasContent() ? SwitchContent(tab, skipAnimation) : FinishSwitch(tab);
    PlaySound(SoundName::UI_TabClick);
    FeedbackHelper::SuccessButton(m_TabItems[static_cast<size_t>(&tab - m_Tabs.data())]->GetTransform());
}

void TabControl::SwitchContent(const TabItemData& tab, bool skipAnimation) {
    const Engine::Ref<Content> previous = m_currentContent;
    const bool isFromLeft = previous && &tab < m_currentTabItem;
    m_currentContent = &tab.Content().Instantiate<Content>(&m_ContentRef->GetObject());
    m_currentTabItem = &tab;
    if (previous && !skipAnimation) {
        return m_currentContent->SlideOver(*previous, isFromLeft, {this, [this, &tab] { FinishSwitch(tab); }});
    }
    if (previous) previous->GetObject().Destroy();
    if (m_isInitialized) FinishSwitch(tab);
}

void TabControl::FinishSwitch(const TabItemData& tab) {
    m_isNavigationLocked = false;
    OnTabSelected.Invoke(this, tab);
}

void TabControl::UpdateTabs() {
    for (const auto& item : m_TabItems) {
        if (!item->Data().HasContent()) continue;
        const bool isUnlocked = item->Data().HasUnlockedContent();
        item->GetObject().SetActive(isUnlocked);
        if (!isUnlocked && item->IsSelected() && FirstUnlockedTab()) GoToTab(*FirstUnlockedTab(), false);
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
