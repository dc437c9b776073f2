/*
 * Offers the earnings of a time span once, doubled or tripled, and closes itself after a
 * successful claim. Init builds the agent, whose callbacks both lead to UpdateDisplay; until it is
 * initialized the text is hidden and the buttons are disabled. Each click goes through Claim,
 * which takes the tap hold and passes the agent a callback for the answer. A refusal enables the
 * buttons again, while a success sets m_isPaid, opens the model and hides the rest. The model's
 * opened signal then leads to CloseSoon.
 */
#include "Scripts/Game/UI/Modals/ClaimEnergyModal.h"

#include "Engine/Async/Timer.h"
#include "Scripts/Core/Extensions/DateTimeExtensions.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Models/IModelOpenable.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

constexpr float CENTER_SECONDS = 0.6f;
constexpr double LINGER_SECONDS = 1;

} // namespace

ENGINE_BEHAVIOUR(ClaimEnergyModal);

void ClaimEnergyModal::Describe(Engine::Fields<ClaimEnergyModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_DefaultRewardDisp", &ClaimEnergyModal::m_DefaultRewardDisp);
    fields.Add("m_EventRewardDisp", &ClaimEnergyModal::m_EventRewardDisp);
    fields.Add("m_OpenableModel", &ClaimEnergyModal::m_OpenableModel);
    fields.Add("m_Text", &ClaimEnergyModal::m_Text);
    fields.Add("m_ButtonTripleBuy", &ClaimEnergyModal::m_ButtonTripleBuy);
    fields.Add("m_ButtonDoubleAd", &ClaimEnergyModal::m_ButtonDoubleAd);
    fields.Add("m_ButtonSingleFree", &ClaimEnergyModal::m_ButtonSingleFree);
    fields.Add("m_ButtonDoubleFree", &ClaimEnergyModal::m_ButtonDoubleFree);
}

void ClaimEnergyModal::OnCreate() {
    m_ButtonSingleFree->OnClick.Subscribe({this, &ClaimEnergyModal::OnClickSingleFree});
    m_ButtonDoubleAd->OnClick.Subscribe({this, &ClaimEnergyModal::OnClickDoubleAd});
    // Both double buttons make the same claim; IsFree decides which of them is shown.
    m_ButtonDoubleFree->OnClick.Subscribe({this, &ClaimEnergyModal::OnClickDoubleAd});
    m_ButtonTripleBuy->OnClick.Subscribe({this, &ClaimEnergyModal::OnClickTripleBuy});
    m_OpenableModel->OnOpened().Subscribe({this, &ClaimEnergyModal::CloseSoon});
    // The buttons' state depends on the guard, so it has to be worked out again when a hold is
    // dropped.
    m_taps.OnDropped({this, &ClaimEnergyModal::UpdateButtons});
}

void ClaimEnergyModal::OnDisable() {
    // Without an Init there is no agent yet.
    if (m_afkAgent) m_afkAgent->Dispose();
}

void ClaimEnergyModal::OnQuit() {
    if (m_afkAgent) m_afkAgent->CollectBeforeQuit();
}

void ClaimEnergyModal::Init(Engine::TimeSpan timeSpan) {
    const Engine::Action update{this, &ClaimEnergyModal::UpdateDisplay};
    m_afkAgent.emplace(timeSpan, update, update);
    UpdateDisplay();
}

void ClaimEnergyModal::UpdateDisplay() {
    // A late callback from the agent would otherwise show again what OnCollectSuccess has hidden.
    if (m_isPaid) return;
    // Runs before the early return below, so that the buttons are also disabled while the agent is
    // not ready.
    UpdateButtons();
    const bool isReady = m_afkAgent->IsInitialized();
    m_Text->GetObject().SetActive(isReady);
    if (!isReady) return;

    m_Text->SetValue("duration", Core::ToUIString(m_afkAgent->TimeSpan()));
    m_DefaultRewardDisp->SetResourceCost(m_afkAgent->DefaultReward());
    if (m_EventRewardDisp) {
        m_EventRewardDisp->SetResourceCost(m_afkAgent->EventReward());
        m_EventRewardDisp->GetObject().SetActive(GameManager::Instance()->IsEventActive());
    }
    m_ButtonTripleBuy->SetResourceCost(m_afkAgent->TripleClaimPrice());
    const bool isFree = m_afkAgent->IsFree();
    // A free claim replaces both the single and the advert button with the double one; the triple
    // purchase stays on offer either way.
    m_ButtonSingleFree->GetObject().SetActive(!isFree);
    m_ButtonDoubleAd->GetObject().SetActive(!isFree);
    m_ButtonDoubleFree->GetObject().SetActive(isFree);
}

void ClaimEnergyModal::UpdateButtons() {
    const bool isDisabled = m_taps.IsBusy() || m_isPaid || !m_afkAgent->IsInitialized();
    m_ButtonTripleBuy->SetIsDisabled(isDisabled);
    for (const auto& button : {m_ButtonSingleFree, m_ButtonDoubleAd, m_ButtonDoubleFree}) {
        button->SetIsDisabled(isDisabled);
    }
}

void ClaimEnergyModal::Claim(void (AFKAgent::*collect)(AFKAgent::Answer)) {
    TapGuard::Hold tap = m_taps.Accept();
    if (!tap || m_isPaid) return;
    // The hold is already taken here, so this disables all four buttons until the answer comes.
    UpdateButtons();
    std::invoke(collect, *m_afkAgent, AFKAgent::Answer{this, [this, tap = std::move(tap)](bool isPaid) mutable {
                                                           // The hold goes first, because UpdateButtons asks
                                                           // the guard and would still find it busy after a
                                                           // refusal.
                                                           tap.Release();
                                                           isPaid ? OnCollectSuccess() : UpdateButtons();
                                                       }});
}

void ClaimEnergyModal::OnCollectSuccess() {
    m_isPaid = true;
    m_OpenableModel->Open();
    Engine::Tweens::MoveAnchored(m_OpenableModel->SceneObject().GetTransform(), Engine::Vec2{0}, CENTER_SECONDS);
    // The parts have different types, so the list holds them as pointers to their common base.
    for (Engine::Behaviour* part : std::initializer_list<Engine::Behaviour*>{
             m_ButtonSingleFree.Get(), m_ButtonDoubleAd.Get(), m_ButtonDoubleFree.Get(), m_ButtonTripleBuy.Get(),
             m_DefaultRewardDisp.Get(), m_EventRewardDisp.Get(), m_Text.Get()}) {
        // The event reward is optional and may be null.
        if (part) part->GetObject().SetActive(false);
    }
}

void ClaimEnergyModal::CloseSoon() {
    // Counted in real time, so the pause before closing does not follow the game's own clock.
    Engine::Delay(LINGER_SECONDS, {this, &ClaimEnergyModal::Close}, Engine::TimeBase::Real);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
