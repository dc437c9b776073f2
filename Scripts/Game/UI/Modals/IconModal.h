#pragma once

#include "Scripts/Game/UI/Modals/MessageModal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Tells the player something, and waits to be closed.
class IconModal final : public MessageModal {
public:
    static void Describe(Engine::Fields<IconModal>& fields);

private:
    void OnCreate() override;

    Engine::Ref<ButtonControl> m_CloseButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
