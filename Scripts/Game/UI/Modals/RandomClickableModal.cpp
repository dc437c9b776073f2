/*
 * Lets the player claim the caught star or give it up. Both open buttons lead to the same Claim,
 * which asks the agent and ends in OnClaimed or OnFailed. The agent comes from Init, so that has
 * to run before a claim.
 */
#include "Scripts/Game/UI/Modals/RandomClickableModal.h"

#include "Scripts/Game/Agents/RandomClickableAgent.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(RandomClickableModal);

void RandomClickableModal::Describe(Engine::Fields<RandomClickableModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_Model", &RandomClickableModal::m_Model);
    fields.Add("m_OpenFreeButton", &RandomClickableModal::m_OpenFreeButton);
    fields.Add("m_OpenVideoButton", &RandomClickableModal::m_OpenVideoButton);
    fields.Add("m_CancelButton", &RandomClickableModal::m_CancelButton);
}

void RandomClickableModal::OnCreate() {
    m_OpenFreeButton->OnClick.Subscribe({this, &RandomClickableModal::Claim});
    m_OpenVideoButton->OnClick.Subscribe({this, &RandomClickableModal::Claim});
    m_CancelButton->OnClick.Subscribe({this, &RandomClickableModal::Cancel});
    // Claim hides all three buttons, so a dropped tap has to bring them back or the dialog would
    // offer none.
    m_taps.OnDropped({this, [this] { ShowButtons(true); }});
}

void RandomClickableModal::Init(RandomClickableAgent& agent) {
    m_agent = &agent;
    ShowButtons(true);
}

// At most one of the two open buttons shows: the free one while IsFree holds, otherwise the video
// one.
void RandomClickableModal::ShowButtons(bool show) {
    m_OpenFreeButton->GetObject().SetActive(show && RandomClickableAgent::IsFree());
    m_OpenVideoButton->GetObject().SetActive(show && !RandomClickableAgent::IsFree());
    m_CancelButton->GetObject().SetActive(show);
}

void RandomClickableModal::Claim() {
    TapGuard::Hold tap = m_taps.Accept();
    if (!tap) return;
    ShowButtons(false);
    // The hold moves into the callback and so lasts until the agent answers. It is released before
    // the outcome is handled, and a null loot means that the claim failed.
    m_agent->Claim(GameManager::CurrentMode(), {this, [this, tap = std::move(tap)](const LootEventArgs* loot) mutable {
                                                    tap.Release();
                                                    loot ? OnClaimed(*loot) : OnFailed();
                                                }});
}

void RandomClickableModal::OnClaimed(const LootEventArgs& loot) {
    Close();
    ModalManager::Instance()->ShowRewardModal(loot.Rewards, m_Model, true);
}

void RandomClickableModal::OnFailed() {
    ModalManager::ShowError("Failed to claim reward.");
    // The dialog has stayed open, so the player can try again.
    ShowButtons(true);
}

void RandomClickableModal::Cancel() {
    Close();
    StopLoop(SoundName::SFX_ShootingStarIdle);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
