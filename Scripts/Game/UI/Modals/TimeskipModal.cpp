/*
 * Takes a time skip from its offer to its payout. Init either plays at once or leaves the buttons
 * up, Claim puts an advert before Play, and Play records the due payout and opens the model.
 * PayOut is reached both when the model has opened and when the dialog closes, and m_duePayout
 * lets only the first of them pay.
 */
#include "Scripts/Game/UI/Modals/TimeskipModal.h"

#include "Scripts/Game/Manager/AdsManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/Models/TimeSkipEffect.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Text/CustomText.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(TimeskipModal);

void TimeskipModal::Describe(Engine::Fields<TimeskipModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_Model", &TimeskipModal::m_Model);
    fields.Add("m_TimeSkipText", &TimeskipModal::m_TimeSkipText);
    fields.Add("m_ButtonsContainer", &TimeskipModal::m_ButtonsContainer);
    fields.Add("m_ClaimButton", &TimeskipModal::m_ClaimButton);
    fields.Add("m_CancelButton", &TimeskipModal::m_CancelButton);
}

void TimeskipModal::OnCreate() {
    m_ClaimButton->OnClick.Subscribe({this, &TimeskipModal::Claim});
    m_CancelButton->OnClick.Subscribe({this, &TimeskipModal::Cancel});
    m_Model->OnOpened().Subscribe({this, &TimeskipModal::PayOut});
}

void TimeskipModal::OnQuit() {
    if (m_duePayout) m_duePayout->CollectBeforeQuit();
}

void TimeskipModal::Init(Core::TimeSkipLength length, bool autoPlay, Engine::Action claimCallback) {
    m_timeSkipLength = length;
    m_autoPlay = autoPlay;
    m_claimCallback = std::move(claimCallback);
    m_ButtonsContainer->SetActive(!autoPlay);
    m_TimeSkipText->SetValue("duration", ToUIString(length));
    OnClose({this, &TimeskipModal::PayOut});
    if (autoPlay) Play();
}

void TimeskipModal::Claim() {
    // Hidden before the advert is asked for, so that a second tap can't ask again; a throw brings
    // them back.
    m_ButtonsContainer->SetActive(false);
    try {
        AdsManager::Instance()->ShowAd({this, &TimeskipModal::Play}, {this, &TimeskipModal::Cancel});
    } catch (const std::exception&) {
        m_ButtonsContainer->SetActive(true);
    }
}

void TimeskipModal::Play() {
    if (m_Model->IsOpen()) return;
    m_claimCallback();
    // Must be set before Open, because PayOut does nothing without it.
    m_duePayout.emplace(ToTimeSpan(m_timeSkipLength));
    m_Model->Open();
}

void TimeskipModal::PayOut() {
    if (!m_duePayout) return;
    // Cleared before Close, which leads back into this method: the second pass finds it empty and
    // returns.
    m_duePayout.reset();
    ModalManager::Instance()->ShowClaimEnergyModal(ToTimeSpan(m_timeSkipLength));
    Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
