/*
 * Runs the ceremony of an ascend with one of two models, picked by m_isPremium. A normal ascend
 * starts with the warning and the reset and cancel buttons, and reaches Open once the reset
 * succeeds; a paid one goes to Open straight from Init. Open fades the question out and starts the
 * model, and the model's opened signal brings in the close buttons through OnOpened.
 */
#include "Scripts/Game/UI/Modals/ClaimAscendModal.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Models/IModelOpenable.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ClaimAscendModal);

void ClaimAscendModal::Describe(Engine::Fields<ClaimAscendModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_RewardPreview", &ClaimAscendModal::m_RewardPreview);
    fields.Add("m_WarningText", &ClaimAscendModal::m_WarningText);
    fields.Add("m_OpenButtons", &ClaimAscendModal::m_OpenButtons);
    fields.Add("m_CloseButtons", &ClaimAscendModal::m_CloseButtons);
    fields.Add("m_CancelButton", &ClaimAscendModal::m_CancelButton);
    fields.Add("m_ResetButton", &ClaimAscendModal::m_ResetButton);
    fields.Add("m_CloseButton", &ClaimAscendModal::m_CloseButton);
    fields.Add("m_OpenableModelDefault", &ClaimAscendModal::m_OpenableModelDefault);
    fields.Add("m_OpenableModelPremium", &ClaimAscendModal::m_OpenableModelPremium);
}

void ClaimAscendModal::Init(PrestigeAgent& agent, bool isPremium) {
    m_prestigeAgent = &agent;
    // Has to be set before OpenableModel() is called below, or the handler could be subscribed to
    // the wrong model.
    m_isPremium = isPremium;
    m_CancelButton->OnClick.Subscribe({this, &ClaimAscendModal::OnCloseClick});
    m_ResetButton->OnClick.Subscribe({this, &ClaimAscendModal::OnResetClick});
    m_CloseButton->OnClick.Subscribe({this, &ClaimAscendModal::OnCloseClick});
    OpenableModel().OnOpened().Subscribe({this, &ClaimAscendModal::OnOpened});

    m_RewardPreview->SetResourceCost(agent.ResetReward());
    m_WarningText->SetAlpha(isPremium ? 0.0f : 1.0f);
    m_OpenButtons->SetAlpha(isPremium ? 0.0f : 1.0f);
    m_OpenButtons->SetTakesInput(!isPremium);
    m_CloseButtons->SetAlpha(0.0f);
    m_CloseButtons->SetTakesInput(false);
    m_OpenableModelDefault->SetActive(false);
    m_OpenableModelPremium->SetActive(false);
    // Comes last, because Open activates the model that the lines above switch off.
    if (isPremium) Open();
}

IModelOpenable& ClaimAscendModal::OpenableModel() const {
    return (m_isPremium ? m_OpenableModelPremium : m_OpenableModelDefault)->Require<IModelOpenable>();
}

void ClaimAscendModal::OnResetClick() {
    // After a failed reset nothing changes, so the player can try again or cancel.
    if (m_prestigeAgent->Reset()) Open();
}

void ClaimAscendModal::Open() {
    Engine::Tweens::Fade(*m_WarningText, 0.0f, FADE_SECONDS);
    Engine::Tweens::Fade(*m_OpenButtons, 0.0f, FADE_SECONDS);
    // Input ends at once and not with the fade, so a second tap within those 0.2 seconds cannot
    // reset again.
    m_OpenButtons->SetTakesInput(false);
    OpenableModel().SceneObject().SetActive(true);
    OpenableModel().Open();
}

void ClaimAscendModal::OnOpened() {
    Engine::Tweens::Fade(*m_CloseButtons, 1.0f, FADE_SECONDS);
    m_CloseButtons->SetTakesInput(true);
}

void ClaimAscendModal::OnCloseClick() {
    Close();
    // Nothing in this class starts the loop, but both ways out stop it, even if the model was
    // never opened.
    StopLoop(SoundName::SFX_ClaimResetIdle);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
