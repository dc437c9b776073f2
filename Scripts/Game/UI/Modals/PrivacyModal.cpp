/*
 * Stores the player's answer to the privacy question, then closes the dialog on consent or quits
 * the game on refusal.
 */
#include "Scripts/Game/UI/Modals/PrivacyModal.h"

#include "Engine/Host/Application.h"
#include "Scripts/Core/Static/LocalState.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(PrivacyModal);

void PrivacyModal::Describe(Engine::Fields<PrivacyModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_DenyButton", &PrivacyModal::m_DenyButton);
    fields.Add("m_AcceptButton", &PrivacyModal::m_AcceptButton);
}

void PrivacyModal::OnCreate() {
    m_AcceptButton->OnClick.Subscribe({this, &PrivacyModal::Accept});
    m_DenyButton->OnClick.Subscribe({this, &PrivacyModal::Deny});
}

void PrivacyModal::Accept() {
    Core::LocalState::SetPrivacyAccepted(true);
    Close();
}

// The refusal is stored before the game is told to quit. The dialog is not closed here, so nothing
// behind it opens up in the meantime.
void PrivacyModal::Deny() {
    Core::LocalState::SetPrivacyAccepted(false);
    Engine::Application::Quit();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
