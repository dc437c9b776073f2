/*
 * Opens the game's features as the player earns them and clears the introductory hints once their
 * lesson is learned. Taps, resource changes, UI states and creature updates each lead to a handler
 * that reads and writes flags in the saved Unlocks. Whether the player has ever ascended splits
 * the logic: the first run earns its gates step by step and reports tutorial steps, while later
 * runs get most gates back with one tap and report nothing. Handlers test a flag before changing
 * it, so they can run on every signal.
 */
#include "Scripts/Game/Manager/GameManager/UnlockUpdater.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/AnalyticsManager.h"
#include "Scripts/Game/Manager/InputManager.h"
#include "Scripts/Game/Manager/ResourceManager.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using Numbers::ResourceType;

namespace {

/// After the player's creature and the shooting star have seen the tap.
constexpr int TAP_PRIORITY = 999;

bool HasAscended() { return GameState::Stats().TotalResets() > 0; }

void ReportTutorialStep(const std::string& step) {
    // The hints can be cleared again after an ascend, but only the first run is reported as a
    // tutorial.
    if (!HasAscended()) AnalyticsManager::TriggerTutorialCompletion(true, step, step);
}

void CloseContentPanel() {
    if (UI::UIManager::Exists()) UI::UIManager::Instance()->Minify(true, true);
}

void LogFoodLevels(const GameStateCreatures::List& alive) {
    Engine::Log::Info("UnlockUpdater: ShowIntroCreatureFood");
    Engine::Log::Info("GameStateCreatures.ActiveCreatures.Count(): {}", alive.size());
    // Fewer than three creatures may be alive, hence the bound. Index 1 is the one whose food
    // level decides the food hint when exactly three are alive.
    for (std::size_t index = 0; index < std::min<std::size_t>(alive.size(), 3); ++index) {
        Engine::Log::Info("GameStateCreatures.ActiveCreatures[{}].FoodLevel: {}", index, alive[index]->FoodLevel());
    }
}

} // namespace

ENGINE_BEHAVIOUR(UnlockUpdater);

// The thresholds are supplied through these fields. Those named for creatures are compared with
// the active creature's id, not with a number of creatures.
void UnlockUpdater::Describe(Engine::Fields<UnlockUpdater>& fields) {
    fields.Add("m_NavigationUnlockEnergy", &UnlockUpdater::m_NavigationUnlockEnergy);
    fields.Add("m_AutomationUnlockCreatures", &UnlockUpdater::m_AutomationUnlockCreatures);
    fields.Add("m_PrestigeUnlockCreatures", &UnlockUpdater::m_PrestigeUnlockCreatures);
    fields.Add("m_SmallTimeskipUnlockCreatures", &UnlockUpdater::m_SmallTimeskipUnlockCreatures);
    fields.Add("m_BoostUnlockCreatures", &UnlockUpdater::m_BoostUnlockCreatures);
    fields.Add("m_LoginbonusUnlockCreatures", &UnlockUpdater::m_LoginbonusUnlockCreatures);
    fields.Add("m_EventUnlockCreatures", &UnlockUpdater::m_EventUnlockCreatures);
    fields.Add("m_ShopUnlockCreatures", &UnlockUpdater::m_ShopUnlockCreatures);
}

void UnlockUpdater::OnEnable() {
    // Subscribed by hand because of its priority, so OnDisable must remove it by hand too;
    // clearing m_subscriptions does not cover it.
    InputManager::OnWorldTap.Subscribe({this, &UnlockUpdater::OnWorldTap}, TAP_PRIORITY);
    m_subscriptions.Add(ResourceManager::OnResourceChange, {this, &UnlockUpdater::OnResourceChange});
    m_subscriptions.Add(UI::UIManager::OnUIStateChange, {this, &UnlockUpdater::OnUIStateChange});
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &UnlockUpdater::OpenCreatureGates});
    // A second handler on the same signal. The two change different flags, gates in one and hints
    // in the other, so neither depends on running first.
    m_subscriptions.Add(GameStateEvents::OnUpdatedCreature, {this, &UnlockUpdater::ClearCreatureHints});
}

void UnlockUpdater::OnDisable() {
    InputManager::OnWorldTap.Unsubscribe({this, &UnlockUpdater::OnWorldTap});
    m_subscriptions.Clear();
}

void UnlockUpdater::OnWorldTap() {
    Unlocks& unlocks = GameState::Unlocks();
    if (!unlocks.ShowIntroFirstTap()) return;
    unlocks.SetShowIntroFirstTap(false);
    // On the first run the tap only clears its hint, and the gates still have to be earned. Later
    // runs go on to the list below, which leaves out size and automation: those come through
    // OpenCreatureGates. The list raises no badges, and since OpenCreatureGates skips open gates,
    // the creature dex and prestige get none afterwards either.
    if (!HasAscended()) return ReportTutorialStep("first_tap");

    // An ascend leaves the player alone with the water until this tap.
    for (const auto setGate :
         {&Unlocks::SetIsNavigationUnlocked, &Unlocks::SetIsCreatureDexUnlocked, &Unlocks::SetIsOverviewUnlocked,
          &Unlocks::SetIsPrestigeUnlocked, &Unlocks::SetIsBoostUnlocked, &Unlocks::SetIsSmallTimeskipUnlocked,
          &Unlocks::SetIsLoginbonusUnlocked, &Unlocks::SetIsShopUnlocked, &Unlocks::SetIsEventUnlocked}) {
        (unlocks.*setGate)(true);
    }
    CloseContentPanel();
    unlocks.SetShowIntroOpenContent(false);
    if (UI::UIManager::Exists()) UI::UIManager::Instance()->UnlockNavigation();
}

void UnlockUpdater::OnResourceChange(const Numbers::Resource& resource) {
    Unlocks& unlocks = GameState::Unlocks();
    // The signal carries a single resource, so at most one of the three checks below can succeed
    // in a call.
    const auto hasSome = [&](ResourceType type) { return resource.Type() == type && resource > 0; };
    if (hasSome(ResourceType::Energy) && !unlocks.IsEnergyUnlocked()) unlocks.SetIsEnergyUnlocked(true);
    if (hasSome(ResourceType::Permacoin) && !unlocks.IsPermacoinUnlocked()) unlocks.SetIsPermacoinUnlocked(true);
    if (hasSome(ResourceType::Currency) && !unlocks.IsCurrencyUnlocked()) unlocks.SetIsCurrencyUnlocked(true);

    const bool earnsNavigation = resource.Type() == ResourceType::Energy && resource >= m_NavigationUnlockEnergy;
    // After an ascend, energy does not open the navigation; the first tap in OnWorldTap does.
    if (earnsNavigation && !unlocks.IsNavigationUnlocked() && !HasAscended()) {
        unlocks.SetIsNavigationUnlocked(true);
        // Closed before the hint is raised, because OnUIStateChange drops the hint on any state
        // other than Min.
        CloseContentPanel();
        unlocks.SetShowIntroOpenContent(true);
    }
}

void UnlockUpdater::OnUIStateChange(const UIState& state) {
    // Going to Min is no opening of the content, so the hint stays up until another state is
    // reached.
    if (state == UIState::Min || !GameState::Unlocks().ShowIntroOpenContent()) return;
    GameState::Unlocks().SetShowIntroOpenContent(false);
    ReportTutorialStep("open_content");
}

void UnlockUpdater::OpenCreatureGates() {
    const auto active = GameStateCreatures::ActiveCreature();
    if (!active) return;
    const int id = active->Id();

    using Setter = void (Unlocks::*)(bool);
    // Each row joins a condition to the getter and setter of its gate, and to a badge where the
    // gate has one. The id thresholds are inclusive: with a threshold of 5, creature 4 leaves the
    // gate closed and creature 5 opens it. A new gate needs only a new row.
    const struct {
        bool isEarned;
        bool (Unlocks::*isOpen)() const;
        Setter open;
        Setter badge = nullptr;
    } gates[] = {
        {active->SizeLevel() > 0, &Unlocks::IsSizeUnlocked, &Unlocks::SetIsSizeUnlocked},
        {id > 1, &Unlocks::IsCreatureDexUnlocked, &Unlocks::SetIsCreatureDexUnlocked, &Unlocks::SetIsCreatureDexDirty},
        {id >= m_AutomationUnlockCreatures, &Unlocks::IsAutomationUnlocked, &Unlocks::SetIsAutomationUnlocked},
        {id >= m_PrestigeUnlockCreatures, &Unlocks::IsPrestigeUnlocked, &Unlocks::SetIsPrestigeUnlocked,
         &Unlocks::SetIsPrestigeDirty},
        {HasAscended(), &Unlocks::IsOverviewUnlocked, &Unlocks::SetIsOverviewUnlocked},
        {id >= m_SmallTimeskipUnlockCreatures, &Unlocks::IsSmallTimeskipUnlocked, &Unlocks::SetIsSmallTimeskipUnlocked},
        {id >= m_BoostUnlockCreatures, &Unlocks::IsBoostUnlocked, &Unlocks::SetIsBoostUnlocked},
        {id >= m_LoginbonusUnlockCreatures, &Unlocks::IsLoginbonusUnlocked, &Unlocks::SetIsLoginbonusUnlocked},
        {id >= m_EventUnlockCreatures, &Unlocks::IsEventUnlocked, &Unlocks::SetIsEventUnlocked},
        {id >= m_ShopUnlockCreatures, &Unlocks::IsShopUnlocked, &Unlocks::SetIsShopUnlocked},
    };
    Unlocks& unlocks = GameState::Unlocks();
    for (const auto& gate : gates) {
        // Gates are only opened here, never closed: when a new creature starts at size level 0,
        // the size gate stays as it was.
        if (!gate.isEarned || (unlocks.*gate.isOpen)()) continue;
        (unlocks.*gate.open)(true);
        // Reached only at the moment of opening, so a badge the player has since cleared is not
        // raised again by later creature updates.
        if (gate.badge) (unlocks.*gate.badge)(true);
    }
}

void UnlockUpdater::ClearCreatureHints() {
    const GameStateCreatures::List alive = GameStateCreatures::ActiveCreatures();
    if (alive.empty()) return;
    // The last in the list is taken as the active creature; the check for an empty list above
    // makes back() valid.
    const Creature& active = *alive.back();
    Unlocks& unlocks = GameState::Unlocks();

    // Any one sign will do: a size level, a speed level, or a third living creature.
    const bool hasUpgraded = active.SizeLevel() > 0 || active.SpeedLevel() > 0 || alive.size() > 2;
    // After an ascend the hint goes without the lesson being repeated, and ReportTutorialStep then
    // sends nothing.
    if (unlocks.ShowIntroCreatureUpgrade() && (hasUpgraded || HasAscended())) {
        unlocks.SetShowIntroCreatureUpgrade(false);
        ReportTutorialStep("creature_upgrade");
    }
    if (unlocks.ShowIntroCreatureEvolution() && (active.Id() > 1 || HasAscended())) {
        unlocks.SetShowIntroCreatureEvolution(false);
        ReportTutorialStep("creature_evolution");
    }
    // With exactly three alive, the middle one must have a food level above 1: level 1 keeps the
    // hint, level 2 clears it. A fourth creature is proof enough by itself. The size is tested
    // first, so alive[1] is read only when it exists.
    const bool hasFed = alive.size() > 3 || (alive.size() == 3 && alive[1]->FoodLevel() > 1);
    if (unlocks.ShowIntroCreatureFood() && (hasFed || HasAscended())) {
        LogFoodLevels(alive);
        unlocks.SetShowIntroCreatureFood(false);
        ReportTutorialStep("creature_food");
    }
}

} // namespace Velmora::Games::Tidelorn::Game
