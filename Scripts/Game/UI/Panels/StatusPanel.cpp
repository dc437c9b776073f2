/*
 * Keeps the strip's items in step with the player's balances and unlocks. While the panel is
 * enabled it listens to four signals: a changed resource rewrites the amount for its type, changed
 * unlocks switch items on or off, and a change of event mode or the resource manager's init does
 * both for all types. Amounts come from ResourceManager, whereas visibility is read from
 * GameState. The button handlers are attached on creation and stay out of m_subscriptions, so
 * disabling the panel does not detach them.
 */
#include "Scripts/Game/UI/Panels/StatusPanel.h"

#include "Scripts/Core/Sections/Resources.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/Manager/ResourceManager.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameState;
using Numbers::ResourceType;

ENGINE_BEHAVIOUR(StatusPanel);

void StatusPanel::Describe(Engine::Fields<StatusPanel>& fields) {
    fields.Add("m_Size", &StatusPanel::m_Size);
    fields.Add("m_Energy", &StatusPanel::m_Energy);
    fields.Add("m_Currency", &StatusPanel::m_Currency);
    fields.Add("m_CurrencyAlt", &StatusPanel::m_CurrencyAlt);
    fields.Add("m_Permacoin", &StatusPanel::m_Permacoin);
    fields.Add("m_Seasoncoin", &StatusPanel::m_Seasoncoin);
    fields.Add("m_SettingsButton", &StatusPanel::m_SettingsButton);
    fields.Add("m_BugreportButton", &StatusPanel::m_BugreportButton);
}

void StatusPanel::UpdateVisibility() {
    const Core::Unlocks& unlocks = GameState::Unlocks();
    const bool hasDna = GameState::Resources().Seasoncoin() > 0;
    m_Size->GetObject().SetActive(false);
    m_Energy->GetObject().SetActive(unlocks.IsEnergyUnlocked());
    m_Seasoncoin->GetObject().SetActive(hasDna);
    // The two currency items exclude each other. With currency unlocked and a seasoncoin balance
    // of 3, m_Currency shows and m_CurrencyAlt hides; at 0 they swap. While currency is locked,
    // both stay hidden.
    m_Currency->GetObject().SetActive(unlocks.IsCurrencyUnlocked() && hasDna);
    m_CurrencyAlt->GetObject().SetActive(unlocks.IsCurrencyUnlocked() && !hasDna);
    m_Permacoin->GetObject().SetActive(unlocks.IsPermacoinUnlocked());
    m_BugreportButton->GetObject().SetActive(false);
}

void StatusPanel::OpenSettings() {
    ModalManager::Instance()->ShowSettingsModal();
    PlaySound(SoundName::UI_BasicClick);
}

void StatusPanel::OpenBugreport() { ModalManager::Instance()->ShowBugreportModal(); }

void StatusPanel::OnCreate() {
    m_SettingsButton->OnClick.Subscribe({this, &StatusPanel::OpenSettings});
    m_BugreportButton->OnClick.Subscribe({this, &StatusPanel::OpenBugreport});
}

void StatusPanel::OnEnable() {
    m_subscriptions.Add(GameManager::OnEventModeChange, {this, &StatusPanel::RefreshAll});
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, &StatusPanel::UpdateVisibility});
    m_subscriptions.Add(ResourceManager::OnResourceChange, {this, &StatusPanel::OnResourceChange});
    m_subscriptions.Add(ResourceManager::OnInit, {this, &StatusPanel::RefreshAll});
}

void StatusPanel::Refresh(ResourceType type) {
    const Engine::Ref<ResourceManager> balances = ResourceManager::Instance();
    switch (type) {
        case ResourceType::Energy: m_Energy->SetResource(balances->Energy()); break;
        case ResourceType::Permacoin: m_Permacoin->SetResource(balances->Permacoin()); break;
        case ResourceType::Seasoncoin: m_Seasoncoin->SetResource(balances->Seasoncoin()); break;
        // Both items get the amount, including the one that is hidden now, so that
        // UpdateVisibility can swap them without a stale number coming into view.
        case ResourceType::Currency:
            m_Currency->SetResource(balances->Currency());
            m_CurrencyAlt->SetResource(balances->Currency());
            break;
        // RefreshAll passes every value of the enum through here, so a type without a case above
        // has to be ignored quietly.
        default: break;
    }
}

void StatusPanel::RefreshAll() {
    for (const ResourceType type : Engine::EnumValues<ResourceType>()) Refresh(type);
    UpdateVisibility();
}

// The signal's argument only selects the item; the amount itself is read again from
// ResourceManager.
void StatusPanel::OnResourceChange(const Numbers::Resource& changed) { Refresh(changed.Type()); }

} // namespace Velmora::Games::Tidelorn::Game::UI
