/*
 * Ties the close button to the dialog's own Close on creation; the rest of its behaviour comes
 * from ModalContent.
 */
#include "Scripts/Game/UI/Modals/CreditsModal.h"

#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(CreditsModal);

void CreditsModal::Describe(Engine::Fields<CreditsModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_CloseButton", &CreditsModal::m_CloseButton);
}

// The button must be set in the described fields, as it is used unchecked.
void CreditsModal::OnCreate() { m_CloseButton->OnClick.Subscribe({this, &CreditsModal::Close}); }

} // namespace Velmora::Games::Tidelorn::Game::UI
