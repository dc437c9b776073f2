/*
 * Adds a close button to the message dialog; text and icon come from MessageModal.
 */
#include "Scripts/Game/UI/Modals/IconModal.h"

#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(IconModal);

void IconModal::Describe(Engine::Fields<IconModal>& fields) {
    // This brings in ModalContent's fields too, through MessageModal's own Describe.
    fields.Include<MessageModal>();
    fields.Add("m_CloseButton", &IconModal::m_CloseButton);
}

void IconModal::OnCreate() { m_CloseButton->OnClick.Subscribe({this, &IconModal::Close}); }

} // namespace Velmora::Games::Tidelorn::Game::UI
