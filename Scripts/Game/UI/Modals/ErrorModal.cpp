#include "Scripts/Game/UI/Modals/ErrorModal.h"

#include "Engine/Host/Application.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Modals/SettingsModal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

ENGINE_BEHAVIOUR(ErrorModal);

void ErrorModal::Describe(Engine::Fields<ErrorModal>& fields) {
    fields.Include<MessageModal>();
    fields.Add("m_CloseButton", &ErrorModal::m_CloseButton);
    fields.Add("m_ReportButton", &ErrorModal::m_ReportButton);
}

void ErrorModal::OnCreate() {
    m_CloseButton->OnClick.Subscribe({this, &ErrorModal::Close});
    m_ReportButton->OnClick.Subscribe({this, [this] { Report(this); }});
}

Engine::Task<> ErrorModal::Report(Engine::Ref<ErrorModal> dialog) {
    const std::string page = SettingsModal::BuildFeedbackURL();
    if (co_await SettingsModal::IsSiteAnswering(page)) co_return Engine::Application::OpenUrl(page);
    // The notice that says so takes this dialog's place, rather than stand over it.
    if (dialog) dialog->Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
