#pragma once

#include "Scripts/Game/UI/Modals/MessageModal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Says what went wrong, and offers to report it on the feedback page.
class ErrorModal final : public MessageModal {
public:
    static void Describe(Engine::Fields<ErrorModal>& fields);

private:
    void OnCreate() override;
    static void OnReport();

    Engine::Ref<ButtonControl> m_CloseButton;
    Engine::Ref<ButtonControl> m_ReportButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
