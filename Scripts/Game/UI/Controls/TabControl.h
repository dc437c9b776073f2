#pragma once

#include <optional>

#include "Scripts/Game/UI/Controls/TabItem.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A strip of tabs and the area in which the chosen tab's screen slides in. Tabs whose screen is locked are hidden.
class TabControl final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<TabControl>& fields);

    /// A switch is under way, and choices are ignored.
    bool IsNavigationLocked() const { return m_isNavigationLocked; }
    /// The tab whose screen shows. Both are null before the control has started.
    const TabItemData* CurrentTabItem() const { return m_currentTab ? &m_Tabs.at(*m_currentTab) : nullptr; }
    Content* CurrentContent() const { return m_currentContent.Get(); }

    /// False while locked or for an unknown tab. Before the control has started, it chooses the first tab to show.
    bool GoToTab(const TabItemData& tab, bool skipAnimation) { return GoToTabNamed(tab.Name(), skipAnimation); }
    bool GoToTab(Engine::NamedEnum auto tabName, bool skipAnimation) {
        return GoToTabNamed(Engine::NameOf(tabName), skipAnimation);
    }

    /// Another tab was chosen, and then its screen is in place. Neither fires for the start tab.
    Signal<TabItemData> OnTabSelect;
    Signal<TabItemData> OnTabSelected;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    bool GoToTabNamed(const std::string& name, bool skipAnimation);
    /// These give an index of `m_Tabs`.
    std::optional<std::size_t> FindTab(const std::string& name) const;
    std::optional<std::size_t> FirstUnlockedTab() const;
    void AddTab(std::size_t tab);
    void MarkSelected(std::size_t tab);
    void OnTabClicked(std::size_t tab, bool skipAnimation);
    void SwitchContent(std::size_t tab, bool skipAnimation);
    void FinishSwitch(std::size_t tab);
    void UpdateTabs();

    /// One for each of `m_Tabs`, in their order.
    std::vector<Engine::Ref<TabItem>> m_TabItems;
    Engine::Ref<Content> m_currentContent;
    std::optional<std::size_t> m_currentTab;
    bool m_isNavigationLocked = false;
    bool m_isInitialized = false;

    Engine::Template m_TabItemTemplate;
    Engine::Ref<Engine::Transform> m_TabItemsRef;
    Engine::Ref<Engine::Transform> m_ContentRef;
    std::vector<TabItemData> m_Tabs;
    std::string m_StartTab;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
