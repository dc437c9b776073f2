#pragma once

#include "Engine/Localization/LocalizedText.h"
#include "Scripts/Game/UI/Modals/IModal.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Base of every dialog. It is created and enabled first, and given its frame right afterwards; it goes with the frame.
class ModalContent : public SuperBehaviour, public IModal {
public:
    static void Describe(Engine::Fields<ModalContent>& fields);

    UI::Modal& Modal() const final { return *m_modal; }
    /// Keeps the frame, and gives it the title if there is one.
    void Init(UI::Modal& modal) override;
    /// Closes the frame.
    void Close();

protected:
    Engine::LocalizedText m_TitleText;

private:
    Engine::Ref<UI::Modal> m_modal;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
