/*
 * Turns a click on its area into closing the frame that it refers to, and adds the click sound and
 * one counted action click.
 */
#include "Scripts/Game/UI/Modals/ModalClose.h"

#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Helper/ActionClicks.h"
#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ModalClose);

void ModalClose::Describe(Engine::Fields<ModalClose>& fields) { fields.Add("m_Modal", &ModalClose::m_Modal); }

void ModalClose::OnPointerClick(const Engine::PointerEvent&) {
    m_Modal->Close();
    PlaySound(SoundName::UI_BasicClick);
    CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
