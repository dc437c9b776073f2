/*
 * Forwards the texts of a question to the controls that show them and runs the chosen answer. The
 * title belongs to the frame returned by Modal(), and the labels to the two buttons, so this class
 * keeps no copies that could get out of step. Both clicks end in Answer, which calls the stored
 * action and then closes the dialog.
 */
#include "Scripts/Game/UI/Modals/ChoiceModal.h"

#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ChoiceModal);

void ChoiceModal::Describe(Engine::Fields<ChoiceModal>& fields) {
    fields.Include<MessageModal>();
    fields.Add("m_AcceptActionButton", &ChoiceModal::m_AcceptActionButton);
    fields.Add("m_DeclineButton", &ChoiceModal::m_DeclineButton);
}

void ChoiceModal::OnCreate() {
    m_AcceptActionButton->OnClick.Subscribe({this, &ChoiceModal::OnAccept});
    m_DeclineButton->OnClick.Subscribe({this, &ChoiceModal::OnDecline});
}

const Engine::LocalizedText& ChoiceModal::Title() const { return Modal().Text(); }

void ChoiceModal::SetTitle(Engine::LocalizedText title) { Modal().SetText(std::move(title)); }

const Engine::LocalizedText& ChoiceModal::AcceptActionText() const { return m_AcceptActionButton->Text(); }

void ChoiceModal::SetAcceptActionText(Engine::LocalizedText text) { m_AcceptActionButton->SetText(std::move(text)); }

const Engine::LocalizedText& ChoiceModal::DeclineActionText() const { return m_DeclineButton->Text(); }

void ChoiceModal::SetDeclineActionText(Engine::LocalizedText text) { m_DeclineButton->SetText(std::move(text)); }

void ChoiceModal::SetOnAcceptAction(Engine::Action action) {
    m_onAcceptAction = std::move(action);
    // Setting an empty action hides the button, and setting a real one later brings it back.
    m_AcceptActionButton->GetObject().SetActive(static_cast<bool>(m_onAcceptAction));
}

void ChoiceModal::Init(bool showDeclineAction) { m_DeclineButton->GetObject().SetActive(showDeclineAction); }

void ChoiceModal::Answer(const Engine::Action& action) {
    // The action runs while the dialog is still open, so it can still read from it.
    action();
    Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
