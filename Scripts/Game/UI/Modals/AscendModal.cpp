/*
 * Shows what an ascend pays and costs, read from the prestige agent, and leads from either button
 * to the claim dialog. The normal click resets nothing here and just opens that dialog, while the
 * paid click resets first and opens it only on success. Both move their tap hold into the callback
 * for the dialog's closing, and that callback closes this one too. Init has to come first, as it
 * stores the agent that both handlers use.
 */
#include "Scripts/Game/UI/Modals/AscendModal.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/UIManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(AscendModal);

void AscendModal::Describe(Engine::Fields<AscendModal>& fields) {
    // The key differs from the name of the member, which is inherited and not declared in this
    // class.
    fields.Add("m_LableText", &AscendModal::m_TitleText);
    fields.Add("m_RewardPreview", &AscendModal::m_RewardPreview);
    fields.Add("m_DescriptionNormal", &AscendModal::m_DescriptionNormal);
    fields.Add("m_DescriptionPaid", &AscendModal::m_DescriptionPaid);
    fields.Add("m_AscendButton", &AscendModal::m_AscendButton);
    fields.Add("m_AscendPaidButton", &AscendModal::m_AscendPaidButton);
}

void AscendModal::Init(PrestigeAgent& agent) {
    m_prestigeAgent = &agent;
    m_RewardPreview->SetResourceCost(agent.ResetReward());
    const std::string stardust = Core::ResourceExtensions::ToStringSync(
        Numbers::Resource(Numbers::ResourceType::Permacoin, agent.ResetReward()));
    m_DescriptionNormal->SetValue("stardust", Engine::Trimmed(stardust));
    m_DescriptionPaid->SetValue("stardust", Engine::Trimmed(stardust));
    m_AscendPaidButton->SetResourceCost(agent.ResetCost());
    m_AscendPaidButton->SetIsDisabled(!agent.CanAffordReset());
    // Each call of Init subscribes again, so it is meant to run once for a dialog.
    m_AscendButton->OnClick.Subscribe({this, &AscendModal::OnAscendClick});
    m_AscendPaidButton->OnClick.Subscribe({this, &AscendModal::OnAscendPaidClick});
}

void AscendModal::OnAscendClick() {
    TapGuard::Hold tap = m_taps.Accept();
    if (!tap) return;
    ModalManager::Instance()->ShowClaimResetModal(*m_prestigeAgent, false).OnClose({this, [this, tap = std::move(tap)] {
                                                                                        CloseAndNavigateBack();
                                                                                    }});
}

void AscendModal::OnAscendPaidClick() {
    TapGuard::Hold tap = m_taps.Accept();
    // The guard is asked first, so a refused tap never gets as far as ResetPayed, which would
    // reset a second time.
    if (!tap || !m_prestigeAgent->ResetPayed()) return;
    ModalManager::Instance()->ShowClaimResetModal(*m_prestigeAgent, true).OnClose({this, [this, tap = std::move(tap)] {
                                                                                       Close();
                                                                                   }});
}

void AscendModal::CloseAndNavigateBack() {
    // Only the normal ascend navigates; the paid one calls Close alone.
    UIManager::Instance()->NavigateToNull();
    Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
