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
    /// Opens the feedback page, or says that the site cannot be reached right now.
    static Engine::Task<> Report(Engine::Ref<ErrorModal> dialog);

    Engine::Ref<ButtonControl> m_CloseButton;
    Engine::Ref<ButtonControl> m_ReportButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
