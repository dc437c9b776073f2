#pragma once

#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Names the typefaces and libraries that the game is made with.
class CreditsModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<CreditsModal>& fields);

private:
    void OnCreate() override;

    Engine::Ref<ButtonControl> m_CloseButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
