#pragma once

#include "Scripts/ORM/IBaseModal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

class Modal;

/// What a dialog's frame holds. Derive from `ModalContent`.
class IModal : public ORM::IBaseModal {
public:
    virtual UI::Modal& Modal() const = 0;
    virtual void Init(UI::Modal& modal) = 0;

    /// Runs the action once the frame has faded out.
    IModal& OnClose(Engine::Action action) override;
    /// Runs the action once the frame has faded in.
    IModal& OnOpen(Engine::Action action) override;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
