/*
 * Builds a button for each configured tab and swaps the content shown below them. A choice, by
 * click or by name, goes through OnTabClicked, which locks navigation, and SwitchContent, which
 * creates the new content; FinishSwitch then unlocks. Buttons and tab data share one index, so
 * both lists must keep the same order and length. Changes to the unlocks run UpdateTabs, which
 * hides buttons and may itself switch tabs.
 */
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
    for (std::size_t tab = 0; tab < m_Tabs.size(); ++tab) AddTab(tab);

    // An unknown or empty start name falls back to the first tab. If that choice is locked, the
    // first unlocked tab replaces it, and if there is none the locked one stays.
    std::size_t start = FindTab(m_StartTab).value_or(0);
    if (m_Tabs[start].HasContent() && !m_Tabs[start].HasUnlockedContent()) start = FirstUnlockedTab().value_or(start);
    MarkSelected(start);
    if (m_Tabs[start].HasContent()) SwitchContent(start, true);
    // Set only after the first SwitchContent, which skips FinishSwitch until then and so keeps
    // OnTabSelected silent.
    m_isInitialized = true;
    UpdateTabs();
}

bool TabControl::GoToTabNamed(const std::string& name, bool skipAnimation) {
    if (m_isNavigationLocked) return false;
    if (!m_isInitialized) {
        // The name isn't checked here: true means only that it was noted, and OnStart resolves it
        // later.
        m_StartTab = name;
        return true;
    }
    const auto tab = FindTab(name);
    if (tab) OnTabClicked(*tab, skipAnimation);
    return tab.has_value();
}

std::optional<std::size_t> TabControl::FindTab(const std::string& name) const {
    const auto tab = std::ranges::find(m_Tabs, name, &TabItemData::Name);
    if (tab == m_Tabs.end()) return std::nullopt;
    return static_cast<std::size_t>(tab - m_Tabs.begin());
}

std::optional<std::size_t> TabControl::FirstUnlockedTab() const {
    const auto tab = std::ranges::find_if(m_Tabs, &TabItemData::HasUnlockedContent);
    if (tab == m_Tabs.end()) return std::nullopt;
    return static_cast<std::size_t>(tab - m_Tabs.begin());
}

void TabControl::AddTab(std::size_t tab) {
    auto& item = m_TabItemTemplate.Instantiate<TabItem>(&m_TabItemsRef->GetObject());
    item.GetObject().SetName(m_Tabs[tab].Name());
    item.SetData(m_Tabs[tab]);
    // The handler captures the index, not the data, so m_Tabs must not be reordered once the
    // buttons exist.
    item.OnClick.Subscribe({this, [this, tab] { OnTabClicked(tab, false); }});
    m_TabItems.push_back(&item);
}

void TabControl::MarkSelected(std::size_t tab) {
    for (std::size_t other = 0; other < m_TabItems.size(); ++other) m_TabItems[other]->SetIsSelected(other == tab);
}

void TabControl::OnTabClicked(std::size_t tab, bool skipAnimation) {
    if (m_isNavigationLocked || tab == m_currentTab) return;
    // Locked before OnTabSelect fires, so a handler that tries to navigate from within the signal
    // is turned down.
    m_isNavigationLocked = true;
    MarkSelected(tab);
    OnTabSelect.Invoke(this, m_Tabs[tab]);
    m_Tabs[tab].HasContent() ? SwitchContent(tab, skipAnimation) : FinishSwitch(tab);
    PlaySound(SoundName::UI_TabClick);
    FeedbackHelper::SuccessButton(m_TabItems[tab]->GetTransform());
}

void TabControl::SwitchContent(std::size_t tab, bool skipAnimation) {
    const Engine::Ref<Content> previous = m_currentContent;
    // Worked out before m_currentTab is overwritten. Going from tab 2 to tab 0 gives true, from 0
    // to 2 false.
    const bool isFromLeft = previous && m_currentTab && tab < *m_currentTab;
    m_currentContent = &m_Tabs[tab].Content().Instantiate<Content>(&m_ContentRef->GetObject());
    m_currentTab = tab;
    if (previous && !skipAnimation) {
        // The lock holds until the slide reports its end, as only the callback calls FinishSwitch
        // on this path.
        return m_currentContent->SlideOver(*previous, isFromLeft, {this, [this, tab] { FinishSwitch(tab); }});
    }
    if (previous) previous->GetObject().Destroy();
    if (m_isInitialized) FinishSwitch(tab);
}

void TabControl::FinishSwitch(std::size_t tab) {
    m_isNavigationLocked = false;
    OnTabSelected.Invoke(this, m_Tabs[tab]);
}

void TabControl::UpdateTabs() {
    for (std::size_t tab = 0; tab < m_TabItems.size(); ++tab) {
        TabItem& item = *m_TabItems[tab];
        // A tab without content has nothing to unlock, so its button stays as it is.
        if (!m_Tabs[tab].HasContent()) continue;
        const bool isUnlocked = m_Tabs[tab].HasUnlockedContent();
        item.GetObject().SetActive(isUnlocked);
        if (!isUnlocked && item.IsSelected()) {
            // A selected tab that has become locked gives way to the first unlocked one. If every
            // screen is locked, the selection stays.
            if (const auto unlocked = FirstUnlockedTab()) OnTabClicked(*unlocked, false);
        }
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
