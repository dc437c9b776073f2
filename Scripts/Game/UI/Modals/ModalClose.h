#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class Modal;

/// The area of a dialog's frame that closes it.
class ModalClose final : public SuperBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<ModalClose>& fields);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Modal> m_Modal;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
