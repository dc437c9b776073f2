/*
 * Switches between screens and keeps the bar's active item, the current screen and the game mode
 * in step. Taps and NavigateTo both go through OnNavigate, which slides the new screen in, marks
 * its item and then tells the listeners. Leave skips the slide and only resets mode and item.
 * Unlock signals run CheckUnlocks, which can reveal the bar or move the player off a locked
 * screen.
 */
#include "Scripts/Game/UI/Panels/Navigation.h"

#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Manager/EnvironmentManager.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/UI/Controls/NavigationItem.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using ORM::GameMode;

ENGINE_BEHAVIOUR(Navigation);

void Navigation::Describe(Engine::Fields<Navigation>& fields) {
    fields.Add("m_ContentContainer", &Navigation::m_ContentContainer);
    fields.Add("m_navigationItems", &Navigation::m_navigationItems);
    fields.Add("m_CanvasGroup", &Navigation::m_CanvasGroup);
}

void Navigation::OnNavigate(NavigationItem& sender, Content* targetContent) {
    if (IsNavigationLocked()) return;
    if (targetContent) {
        // Direction follows the order of m_navigationItems: from the item at index 3 to the one at
        // index 1, isLeft is true. Without a current item it is false.
        const auto placeOf = [this](NavigationItem* item) {
            return std::ranges::find(m_navigationItems, item, &Engine::Ref<NavigationItem>::Get);
        };
        NavigationItem* current = m_currentNavigationItem.Get();
        SwitchContent(*targetContent, current && placeOf(&sender) < placeOf(current));
    }
    Activate(&sender);
    // Set before the signal, so that listeners who ask for the current state find the new item.
    m_currentNavigationItem = &sender;
    OnNavigation.Invoke(this, {&sender, targetContent});
    if (targetContent && targetContent->IsDirty()) {
        Core::GameState::Unlocks().SetContentDirty(targetContent->Name(), false, GameManager::CurrentMode());
    }
}

void Navigation::NavigateTo(Core::ContentName content) {
    if (NavigationItem* item = FindItem(content)) OnNavigate(*item, &item->Content());
}

void Navigation::OnToggleUIState() { UIManager::Instance()->ToggleUIState(); }

void Navigation::Repaint() {
    for (const auto& item : m_navigationItems) item->Repaint();
}

void Navigation::OnEnable() {
    const auto check = [this] { CheckUnlocks(false); };
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, check});
    m_subscriptions.Add(EnvironmentManager::OnEnvironmentChange, {this, check});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, [this] { CheckUnlocks(true); }});
}

NavigationItem* Navigation::FindItem(Core::ContentName content) const {
    for (const auto& item : m_navigationItems) {
        if (item->Content().Name() == content) return item.Get();
    }
    return nullptr;
}

void Navigation::Activate(const NavigationItem* active) {
    // Turns on the one match and all others off; null matches none and so clears the whole bar.
    for (const auto& item : m_navigationItems) item->SetIsActive(item.Get() == active);
}

void Navigation::Leave(NavigationItem* active) {
    GameManager::Instance()->SetGameMode(GameMode::Default);
    Activate(active);
    m_currentNavigationItem = nullptr;
    OnNavigation.Invoke(this, {active, active ? &active->Content() : nullptr});
}

void Navigation::SwitchContent(const Content& targetContent, bool isLeft) {
    // Kept in a copy, because the next assignment replaces m_currentContent while the slide still
    // needs the old screen.
    const Engine::Ref<Content> previous = m_currentContent;
    const Engine::Template screen = Engine::Template::Of(targetContent.GetObject());
    m_currentContent = &screen.Instantiate<Content>(&m_ContentContainer->GetObject());
    // The first screen has nothing to slide over, so it takes no lock and leaves the game mode
    // alone.
    if (!previous) return;

    // Taken before the slide starts, so that its end callback has a lock to give back and the
    // count returns to where it was.
    SetIsNavigationLocked(true);
    m_currentContent->SlideOver(*previous, isLeft, {this, [this] { SetIsNavigationLocked(false); }});
    if (!GameManager::Exists()) return;
    // Other screens end only the prestige mode. During an event, moving between ordinary screens
    // leaves the event mode running.
    if (targetContent.IsPrestige()) {
        GameManager::Instance()->SetGameMode(GameMode::Prestige);
    } else if (GameManager::CurrentMode() == GameMode::Prestige) {
        GameManager::Instance()->SetGameMode(GameMode::Default);
    }
}

void Navigation::CheckUnlocks(bool firstCall) {
    CheckUnlockContent(firstCall);
    CheckUnlockAllItems();
}

void Navigation::CheckUnlockContent(bool firstCall) {
    constexpr float FADE_SECONDS = 0.2f;
    if (m_IsUnlocked) return;
    m_IsUnlocked = std::ranges::any_of(m_navigationItems, [](const auto& item) { return item->IsUnlocked(); });
    // An unlock found later reveals the bar with a fade, while one found on a first call leaves it
    // as it stands. Only a first call that finds nothing unlocked hides it.
    if (m_IsUnlocked && !firstCall) {
        UIManager::Instance()->UnlockNavigation();
        Engine::Tweens::Fade(*m_CanvasGroup, 1.0f, FADE_SECONDS);
    } else if (!m_IsUnlocked && firstCall) {
        UIManager::Instance()->LockNavigation();
        Engine::Tweens::Fade(*m_CanvasGroup, 0.0f, FADE_SECONDS);
    }
}

void Navigation::CheckUnlockAllItems() {
    for (const auto& item : m_navigationItems) item->UpdateIsActive();
    // The chosen screen may no longer be unlocked, in which case the creature's screen takes its
    // place.
    if (m_currentNavigationItem && !m_currentNavigationItem->IsUnlocked()) NavigateTo(Core::ContentName::Creature);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
