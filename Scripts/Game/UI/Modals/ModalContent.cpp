/*
 * Ties a dialog to its frame: Modal and Close go through the reference that Init stores, so Init
 * has to run before either.
 */
#include "Scripts/Game/UI/Modals/ModalContent.h"

#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

void ModalContent::Describe(Engine::Fields<ModalContent>& fields) {
    fields.Add("m_TitleText", &ModalContent::m_TitleText);
}

void ModalContent::Init(UI::Modal& modal) {
    m_modal = &modal;
    if (!m_TitleText.IsEmpty()) modal.SetText(m_TitleText);
}

void ModalContent::Close() { m_modal->Close(); }

} // namespace Velmora::Games::Tidelorn::Game::UI
