/*
 * Runs a reward dialog whose model has to open before the rewards appear. Both Init overloads end
 * in InitInternal, which keeps the model, lists the rewards out of sight and opens at once if
 * asked; otherwise the open button does it. The model's opened signal then leads to ShowRewards.
 */
#include "Scripts/Game/UI/Modals/RewardModal.h"

#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/GenericOpenableImage.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(RewardModal);

void RewardModal::Describe(Engine::Fields<RewardModal>& fields) {
    fields.Include<RewardListModal>();
    fields.Add("m_GenericOpenableImage", &RewardModal::m_GenericOpenableImage);
    fields.Add("m_OpenButton", &RewardModal::m_OpenButton);
}

void RewardModal::OnCreate() {
    // The base connects the claim button, which would do nothing without this call.
    RewardListModal::OnCreate();
    m_OpenButton->OnClick.Subscribe({this, &RewardModal::Open});
}

void RewardModal::Init(std::span<const Core::Reward> rewards, Engine::Sprite sprite, bool autoOpen) {
    m_GenericOpenableImage->GetObject().SetActive(true);
    if (sprite) m_GenericOpenableImage->SetSprite(sprite);
    InitInternal(rewards, *m_GenericOpenableImage, autoOpen);
}

void RewardModal::Init(std::span<const Core::Reward> rewards, const Engine::Template& model, bool autoOpen) {
    if (!model) return Init(rewards, Engine::Sprite(), autoOpen);
    InitInternal(rewards, PlaceModel(model).Require<IModelOpenable>(), autoOpen);
}

void RewardModal::InitInternal(std::span<const Core::Reward> rewards, IModelOpenable& model, bool autoOpen) {
    m_model = &model;
    ListRewards(rewards);
    if (autoOpen) Open();
}

void RewardModal::Open() {
    // The button goes away first, since a second press would subscribe ShowRewards again.
    m_OpenButton->GetObject().SetActive(false);
    // Subscribed before the model opens, so that a signal sent during Open is not missed.
    m_model->OnOpened().Subscribe({this, &RewardModal::ShowRewards});
    m_model->Open();
    OnOpen.Invoke(this, this);
}

void RewardModal::Claim() {
    OnClose.Invoke(this, this);
    Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
