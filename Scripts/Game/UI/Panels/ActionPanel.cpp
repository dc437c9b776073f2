/*
 * Shows, hides and labels the floating action buttons, and passes their clicks on to dialogs, the
 * shop or the game mode. OnEnable builds the agents, subscribes to the signals and paints the
 * parts that are driven by events; OnFrame then polls the agents for the rest. The polled methods
 * remember what they last wrote, so that a text is set again only when it changes. OnDisable ends
 * the subscriptions and drops the agents.
 */
#include "Scripts/Game/UI/Panels/ActionPanel.h"

#include <algorithm>

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Core/Extensions/DateTimeExtensions.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Helpers/SeasoncoinHelper.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/Manager/ResourceManager.h"
#include "Scripts/Game/UI/Controls/ActionControl.h"
#include "Scripts/Game/UI/Modals/ShopTab.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ActionPanel);

void ActionPanel::Describe(Engine::Fields<ActionPanel>& fields) {
    fields.Add("m_ActionTimeSkip", &ActionPanel::m_ActionTimeSkip);
    fields.Add("m_ActionDNA", &ActionPanel::m_ActionDNA);
    fields.Add("m_ActionBoost", &ActionPanel::m_ActionBoost);
    fields.Add("m_ActionChest", &ActionPanel::m_ActionChest);
    fields.Add("m_ActionShop", &ActionPanel::m_ActionShop);
    fields.Add("m_ActionModeSwitch", &ActionPanel::m_ActionModeSwitch);
    fields.Add("m_ActionBoostText", &ActionPanel::m_ActionBoostText);
    fields.Add("m_ActionClaimText", &ActionPanel::m_ActionClaimText);
    fields.Add("m_ActionShopText", &ActionPanel::m_ActionShopText);
    fields.Add("m_ActionBackText", &ActionPanel::m_ActionBackText);
    fields.Add("m_ActionModeSwitchValueText", &ActionPanel::m_ActionModeSwitchValueText);
    fields.Add("m_ActionShopValueText", &ActionPanel::m_ActionShopValueText);
    fields.Add("m_ActionBoostValueText", &ActionPanel::m_ActionBoostValueText);
    fields.Add("m_ActionModeBackIcon", &ActionPanel::m_ActionModeBackIcon);
    fields.Add("m_ActionModeWaitIcon", &ActionPanel::m_ActionModeWaitIcon);
    fields.Add("m_ActionBoostIcons", &ActionPanel::m_ActionBoostIcons);
}

void ActionPanel::OnEnable() {
    // The time skip button isn't polled in OnFrame. It relies on these callbacks, on a reset and
    // on its own click to be brought up to date.
    const Engine::Action updateTimeSkip{this, &ActionPanel::UpdateTimeSkip};
    m_SmallTimeSkipAgent.emplace(Engine::Action(), updateTimeSkip, updateTimeSkip);
    // These are read afresh in every frame, for their countdowns, and so need no callbacks.
    m_BoostAgent.emplace();
    m_ShopAgent.emplace();
    m_BundleAgent.emplace();
    m_LoginRewardAgent.emplace();

    // Emptied so that the first UpdateBoost after enabling writes the label whichever state it
    // finds, since an empty optional equals neither true nor false.
    boostLastActive.reset();
    m_subscriptions.Add(GameManager::OnGameStart, {this, &ActionPanel::UpdateEventSwitch});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &ActionPanel::OnReset});
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, &ActionPanel::UpdateEventSwitch});
    m_subscriptions.Add(m_ActionTimeSkip->OnClick, {this, &ActionPanel::OnTimeSkipClick});
    m_subscriptions.Add(m_ActionDNA->OnClick, [] { ModalManager::Instance()->ShowDNAModal(); });
    m_subscriptions.Add(m_ActionBoost->OnClick, [] { ModalManager::Instance()->ShowBoosterModal(); });
    m_subscriptions.Add(m_ActionChest->OnClick, [] { ModalManager::ShowShop(ShopTab::LoginReward); });
    m_subscriptions.Add(m_ActionShop->OnClick, [] { ModalManager::ShowShop(ShopTab::Bundle); });
    m_subscriptions.Add(m_ActionModeSwitch->OnClick, {this, &ActionPanel::OnModeSwitchClick});
    UpdateTimeSkip();
    UpdateEventSwitch();
}

void ActionPanel::OnDisable() {
    // The handlers go first, so that no signal can reach the panel once its agents are gone.
    m_subscriptions.Clear();
    m_BoostAgent.reset();
    m_SmallTimeSkipAgent.reset();
    m_ShopAgent.reset();
    m_BundleAgent.reset();
    m_LoginRewardAgent.reset();
}

namespace {

/// A countdown reads whole seconds at the finest, and is written again only when those change.
bool IsNewSecond(std::optional<std::int64_t>& shown, Engine::TimeSpan left) {
    // The division drops the fraction: 61.9 s and 61.2 s both give 61, so the second call returns
    // false, and 60.9 s gives 60 and returns true. An empty `shown` differs from any number, so
    // the first call returns true.
    const std::int64_t seconds = left / std::chrono::seconds(1);
    return std::exchange(shown, seconds) != seconds;
}

} // namespace

void ActionPanel::OnFrame() {
    UpdateEventDate();
    UpdateBoost();
    UpdateChest();
    UpdateShop();
    UpdateDNA();
}

void ActionPanel::OnReset() {
    // Repaints at once rather than on the next frame, and adds the time skip button, which OnFrame
    // leaves out.
    OnFrame();
    UpdateTimeSkip();
}

void ActionPanel::UpdateTimeSkip() {
    // The agent is empty while it is being built and after OnDisable, and a callback at such a
    // time must not touch it. The call at the end of OnEnable covers what was passed over during
    // building.
    if (m_SmallTimeSkipAgent) m_ActionTimeSkip->GetObject().SetActive(m_SmallTimeSkipAgent->IsAvailable());
}

void ActionPanel::UpdateEventSwitch() {
    if (!GameManager::Exists()) return;
    const GameManager& game = *GameManager::Instance();
    const bool isActive = game.IsEventActive();
    // An event that is only coming soon shows the button but leaves it disabled; with neither, it
    // is hidden.
    m_ActionModeSwitch->GetObject().SetActive(isActive || game.IsEventComingSoon());
    m_ActionModeSwitch->SetIsDisabled(!isActive);
    if (isActive && game.GameMode() == ORM::GameMode::Event) {
        m_ActionModeSwitch->SetText(m_ActionBackText);
        m_ActionModeSwitch->SetIcon(m_ActionModeBackIcon);
        return;
    }
    m_ActionModeSwitch->SetText(m_ActionModeSwitchValueText);
    UpdateEventDate();
    if (isActive) {
        ShowEventIcon();
    } else {
        m_ActionModeSwitch->SetIcon(m_ActionModeWaitIcon);
    }
}

// The caller doesn't wait for this, so the icon changes only once the definitions have arrived.
// The event's name is read after the wait and is therefore the one current by then.
Engine::Task<> ActionPanel::ShowEventIcon() {
    const auto events = co_await Core::DefinitionStore::Require<Core::EventDefinition>();
    m_ActionModeSwitch->SetIcon((*events)[GameManager::Instance()->EventName()].Icon());
}

void ActionPanel::UpdateEventDate() {
    const GameManager& game = *GameManager::Instance();
    // Goes on for an active event in either mode, and for a coming one only outside the event
    // mode.
    if (!game.IsEventActive() && !(game.IsEventComingSoon() && game.GameMode() != ORM::GameMode::Event)) return;
    const Engine::TimeSpan left = game.EventDate() - Core::TLTime::Now();
    if (!IsNewSecond(m_eventSecondsShown, left)) return;
    std::string countdown = Core::ToUIString(left);
    // A new second need not give a new text, so the text itself is compared too before the button
    // is touched.
    if (countdown == m_lastEventDateText) return;
    m_lastEventDateText = std::move(countdown);
    m_ActionModeSwitch->SetValue("value", m_lastEventDateText);
}

void ActionPanel::UpdateBoost() {
    const BoostAgent& boost = *m_BoostAgent;
    if (!boost.IsInitialized()) return;
    m_ActionBoost->GetObject().SetActive(boost.IsUnlocked());
    if (!boost.IsUnlocked()) return;

    const int lastIcon = static_cast<int>(m_ActionBoostIcons.size()) - 1;
    // Multiplier 1 takes icon 0. With four icons, 6 gives index 5, which is clamped to 3, and 0
    // gives -1, which is clamped to 0. The list must hold at least one icon, as clamp needs a
    // lower bound no greater than the upper.
    m_ActionBoost->SetIcon(m_ActionBoostIcons.at(std::clamp(boost.Multiplier() - 1, 0, lastIcon)));
    const bool isActive = boost.IsActive();
    if (std::exchange(boostLastActive, isActive) != isActive) {
        m_ActionBoost->SetText(isActive ? m_ActionBoostValueText : m_ActionBoostText);
    }
    const Engine::TimeSpan left = boost.BoostsTime() - Core::TLTime::Now();
    // The order of the test matters: while no boost runs, IsNewSecond isn't called and the stored
    // second stays as it was.
    if (isActive && IsNewSecond(m_boostSecondsShown, left)) m_ActionBoost->SetValue("value", Core::ToUIString(left));
}

void ActionPanel::UpdateChest() {
    const ShopAgent& shop = *m_ShopAgent;
    LoginRewardAgent& chests = *m_LoginRewardAgent;
    if (!shop.IsInitialized() || !chests.IsInitialized()) return;
    // Brought up to date before the type is read, or the button would be judged by an outdated
    // chest.
    if (chests.IsOutOfDate()) chests.Update(true);
    m_ActionChest->GetObject().SetActive(shop.IsLoginbonusUnlocked() &&
                                         chests.CurrentLootboxType() == Core::LootboxType::Bronze);
}

void ActionPanel::UpdateShop() {
    const ShopAgent& shop = *m_ShopAgent;
    if (!shop.IsInitialized()) return;
    m_ActionShop->GetObject().SetActive(shop.IsUnlocked());
    if (!shop.IsUnlocked()) return;

    const BundleAgent& bundles = *m_BundleAgent;
    const bool hasOffer = bundles.CurrentBundle() != nullptr;
    const Engine::LocalizedText& label = hasOffer ? m_ActionShopValueText : m_ActionShopText;
    // Runs every frame, so the label is set only when an offer has come or gone.
    if (m_ActionShop->Text() != label) m_ActionShop->SetText(label);
    if (!hasOffer) return;
    const Engine::TimeSpan left = bundles.CurrentBundleDeadline() - Core::TLTime::Now();
    if (IsNewSecond(m_offerSecondsShown, left)) m_ActionShop->SetValue("value", Core::ToUIString(left));
}

void ActionPanel::UpdateDNA() {
    const Numbers::HugeNumber dna = ResourceManager::Instance()->Seasoncoin().Amount();
    m_ActionDNA->GetObject().SetActive(dna > 0 && GameManager::CurrentMode() != ORM::GameMode::Event);
    // At zero the stored amount is left alone. Going from 100 to 0 and back to 100 writes nothing
    // new, because the hidden button still carries the text for 100.
    if (dna > 0 && std::exchange(m_dnaShown, dna) != dna) {
        m_ActionDNA->SetValue("value", fmt::format("x{}", SeasoncoinHelper::GetMultiplier(dna)));
    }
}

void ActionPanel::OnTimeSkipClick() {
    // The use is spent in this callback and not by the tap itself. The agent is tested again here
    // because the panel may have been disabled in the meantime.
    const auto use = [this] {
        if (m_SmallTimeSkipAgent) m_SmallTimeSkipAgent->Use();
        UpdateTimeSkip();
    };
    ModalManager::Instance()->ShowTimeSkipModal(Core::TimeSkipLength::M15, m_SmallTimeSkipAgent->IsFree(), {this, use});
}

void ActionPanel::OnModeSwitchClick() {
    GameManager& game = *GameManager::Instance();
    if (!game.IsEventActive()) return;
    const bool isEntering = game.GameMode() != ORM::GameMode::Event;
    game.SetGameMode(isEntering ? ORM::GameMode::Event : ORM::GameMode::Default);
    Core::Stats& stats = Core::GameState::Stats();
    // Counts entries only, not returns, and stays at the largest value instead of wrapping round.
    if (isEntering) stats.SetActionEventClicks(Engine::SaturatingAdd(stats.ActionEventClicks(), 1));
    UpdateEventSwitch();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
