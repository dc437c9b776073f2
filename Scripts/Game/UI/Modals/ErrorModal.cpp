#include "Scripts/Game/UI/Modals/ErrorModal.h"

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
    // The notice that the site is out of reach takes this dialog's place, rather than stand over it.
    if (!co_await SettingsModal::OpenPage(SettingsModal::BuildFeedbackURL()) && dialog) dialog->Close();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
