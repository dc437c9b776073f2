#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Velmora::Games::Tidelorn::Game {
class IModelOpenable;
class PrestigeAgent;
} // namespace Velmora::Games::Tidelorn::Game

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;
class ButtonResourceControl;

/// The ceremony of an ascend. A normal one asks a last time and then resets; a paid one is done, and only celebrates.
class ClaimAscendModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<ClaimAscendModal>& fields);

    using ModalContent::Init;
    void Init(PrestigeAgent& agent, bool isPremium);
    IModelOpenable& OpenableModel() const;

private:
    static constexpr float FADE_SECONDS = 0.2f;

    void OnResetClick();
    void Open();
    void OnOpened();
    /// Cancelling ends the ceremony in the same way.
    void OnCloseClick();

    Engine::Ref<PrestigeAgent> m_prestigeAgent;
    bool m_isPremium = false;

    Engine::Ref<ButtonResourceControl> m_RewardPreview;
    Engine::Ref<Engine::CanvasGroup> m_WarningText;
    Engine::Ref<Engine::CanvasGroup> m_OpenButtons;
    Engine::Ref<Engine::CanvasGroup> m_CloseButtons;
    Engine::Ref<ButtonControl> m_CancelButton;
    Engine::Ref<ButtonControl> m_ResetButton;
    Engine::Ref<ButtonControl> m_CloseButton;
    Engine::Ref<Engine::Object> m_OpenableModelDefault;
    Engine::Ref<Engine::Object> m_OpenableModelPremium;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
