#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Engine {
class InputField;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Takes a promotion code and has the game's web site say what it is worth. Two codes, if they are configured, act on
/// the game itself instead: one opens every gate, the other starts a new game. No code is ever logged.
class CodeRedeemModal final : public ModalContent {
public:
    struct Grant {
        std::vector<Core::Reward> Rewards;
        std::optional<int> BundleId;
    };

    static void Describe(Engine::Fields<CodeRedeemModal>& fields);

    /// Gives no rewards for a code that is refused, and none, with a logged error, if the service fails.
    static Engine::Task<Grant> CheckCodeFromAPI(std::string code);

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnInputChanged(const std::string& value);
    void OnCancle() { Close(); }
    void RedeemCode();
    void ShowError();

    // These are static, to run on after the dialog has been closed: the service hands out a code's rewards only once.
    static Engine::Task<> Attempt(Engine::Ref<CodeRedeemModal> dialog, std::string code);
    static Engine::Task<bool> Redeem(std::string code, Engine::Sprite rewardIcon);

    static inline int m_failedAttempts = 0;
    static inline Engine::Task<> m_attempt;
    Engine::Ref<Engine::Object> m_Wrapper;
    Engine::Ref<Engine::Object> m_IOSWrapper;
    Engine::Ref<Engine::InputField> m_CodeInputField;
    Engine::Ref<Engine::Object> m_ErrorText;
    Engine::Ref<ButtonControl> m_RedeemButton;
    Engine::Ref<ButtonControl> m_CloseButton;
    Engine::Sprite m_RewardIcon;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
