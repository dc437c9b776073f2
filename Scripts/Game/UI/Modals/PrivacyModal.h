#pragma once

#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Asks for consent before the first sign-in. The game goes on only with it.
class PrivacyModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<PrivacyModal>& fields);

    void Accept();
    void Deny();

private:
    void OnCreate() override;

    Engine::Ref<ButtonControl> m_DenyButton;
    Engine::Ref<ButtonControl> m_AcceptButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
