#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/UI/Modals/ModalContent.h"

namespace Engine {
class InputField;
}

namespace Velmora::Games::Tidelorn::Game::UI {

class ButtonControl;

/// Sends what the player writes about a bug to the game's web site, with a screenshot and a report on the device.
class BugreportModal final : public ModalContent {
public:
    static void Describe(Engine::Fields<BugreportModal>& fields);

    using ModalContent::Init;
    void Init(std::string stacktrace) { m_stacktrace = std::move(stacktrace); }
    void Init(const std::string& title, std::string stacktrace);

    /// The caller's stack, without that many of its innermost calls.
    static std::string GetStacktrace(int skip);

    /// Longer than 8 characters and of the form ^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$
    static bool IsValidEmail(std::string_view email);

private:
    void OnCreate() override;

    void Validate();
    void OnSend();
    void OnCancel() { Close(); }
    Engine::Task<> SendReport(std::string email, std::string title, std::string message);
    std::string BuildReport() const;
    void Fail(const std::string& text);

    bool m_isEmailValid = false;
    bool m_isMessageValid = false;
    bool m_isTitleValid = false;
    std::string m_stacktrace;
    Engine::Ref<Engine::InputField> m_InputEmail;
    Engine::Ref<Engine::InputField> m_InputTitle;
    Engine::Ref<Engine::InputField> m_InputMessage;
    Engine::Ref<ButtonControl> m_CancelButton;
    Engine::Ref<ButtonControl> m_SendButton;
    Engine::Ref<Engine::Object> m_EmailError;
    Engine::Ref<Engine::Object> m_MessageError;
    Engine::Ref<Engine::Object> m_TitleError;
    Engine::Sprite m_SuccessIcon;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
