#pragma once

#include "Scripts/Game/UI/Helper/TapGuard.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game {
class PrestigeAgent;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;
class CustomText;

/// Offers the ascend in both its forms: for the aquarium, or for premium currency.
class AscendModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<AscendModal>& fields);

    using ModalContent::Init;
    void Init(PrestigeAgent& agent);

private:
    void OnAscendClick();
    void OnAscendPaidClick();
    void CloseAndNavigateBack();

    Engine::Ref<PrestigeAgent> m_prestigeAgent;
    /// Taps that slip through while the ceremony fades in or out must not ascend again: held until it has closed, and
    /// this dialog with it.
    TapGuard m_taps;

    Engine::Ref<ButtonResourceControl> m_RewardPreview;
    Engine::Ref<CustomText> m_DescriptionNormal;
    Engine::Ref<CustomText> m_DescriptionPaid;
    Engine::Ref<ButtonControl> m_AscendButton;
    Engine::Ref<ButtonResourceControl> m_AscendPaidButton;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
