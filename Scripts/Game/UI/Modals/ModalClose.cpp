#include "Scripts/Game/UI/Modals/ModalClose.h"

#include "Scripts/Core/Sections/Stats.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ModalClose);

void ModalClose::Describe(Engine::Fields<ModalClose>& fields) { fields.Add("m_Modal", &ModalClose::m_Modal); }

void ModalClose::OnPointerClick(const Engine::PointerEvent&) {
    m_Modal->Close();
    PlaySound(SoundName::UI_BasicClick);
    if (Core::GameState::IsInitialized()) Core::GameState::Stats().CountActionClick();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
