#include "Scripts/Game/UI/Modals/IModal.h"

#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

// A frame opens and closes only once, so neither action needs taking off again.

IModal& IModal::OnClose(Engine::Action action) {
    Modal().OnClose.Subscribe(action);
    return *this;
}

IModal& IModal::OnOpen(Engine::Action action) {
    Modal().OnOpen.Subscribe(action);
    return *this;
}

} // namespace Velmora::Games::Tidelorn::Game::UI
