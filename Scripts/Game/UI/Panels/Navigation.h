#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class NavigationItem;

/// The item that was chosen, and its screen as the template describes it. Both are null when none was.
struct NavigationEventArgs {
    UI::NavigationItem* NavigationItem = nullptr;
    UI::Content* Content = nullptr;
};

/// The bar of screens at the bottom. It appears with the first screen that unlocks, and takes the game into and out of
/// the prestige mode along with the screen that belongs to it.
class Navigation final : public SuperBehaviour {
public:
    static inline Signal<NavigationEventArgs> OnNavigation;

    static void Describe(Engine::Fields<Navigation>& fields);

    /// Locks are counted: each slide holds one, and so does each `true` until its `false`.
    bool IsNavigationLocked() const { return m_navigationLocked > 0; }
    void SetIsNavigationLocked(bool isLocked) { m_navigationLocked += isLocked ? 1 : -1; }

    void OnNavigate(NavigationItem& sender, Content* targetContent);
    void NavigateTo(Core::ContentName content);
    /// These two return the game to its default mode, and leave the screen that shows where it is.
    void NavigateToDefault() { Leave(FindItem(Core::ContentName::Creature)); }
    void NavigateToNull() { Leave(nullptr); }

    void OnToggleUIState();
    /// With no item active, a tap on any of them opens the panel.
    void RestrictNavigation() { Activate(nullptr); }
    void UnrestrictNavigation() { Activate(m_currentNavigationItem.Get()); }
    void Repaint();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { CheckUnlocks(true); }

    NavigationItem* FindItem(Core::ContentName content) const;
    void Activate(const NavigationItem* active);
    void Leave(NavigationItem* active);
    void SwitchContent(const Content& targetContent, bool isLeft);
    void CheckUnlocks(bool firstCall);
    void CheckUnlockContent(bool firstCall);
    void CheckUnlockAllItems();

    Engine::Ref<Content> m_currentContent;
    Engine::Ref<NavigationItem> m_currentNavigationItem;
    int m_navigationLocked = 0;
    bool m_IsUnlocked = false;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<Engine::Transform> m_ContentContainer;
    std::vector<Engine::Ref<NavigationItem>> m_navigationItems;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
