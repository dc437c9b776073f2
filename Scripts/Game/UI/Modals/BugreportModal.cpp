/*
 * Checks a bug report while it is being written and posts it with a screenshot and a device
 * report. Every change of an input runs Validate, whose three flags drive the error marks and the
 * send button. SendReport then works as a coroutine: it hides the dialog, captures the screen,
 * encodes the picture on the pool and waits for the server's answer. A failed capture or upload
 * goes through Fail, which shows the dialog again, while a success remembers the email address and
 * closes it.
 */
#include "Scripts/Game/UI/Modals/BugreportModal.h"

#include "Engine/Async/ThreadPool.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Net/Http.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/InputField.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Helper/DeviceReport.h"
#include "Scripts/Game/UI/Modals/Modal.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using namespace Engine;
using Core::GameState;

namespace {

/// The name of the setting.
constexpr std::string_view API_URL = "BUG_REPORT_URL";

// The bounds are inclusive and count characters, not bytes: a message of 21 passes and one of 20
// does not, and a title may have 16 to 99.
constexpr std::size_t MIN_EMAIL_LENGTH = 9;
constexpr std::size_t MIN_MESSAGE_LENGTH = 21;
constexpr std::size_t MIN_TITLE_LENGTH = 16;
constexpr std::size_t MAX_TITLE_LENGTH = 99;
constexpr std::chrono::seconds UPLOAD_TIMEOUT(30);

/// Not empty, and nothing but word characters of any script and the given marks.
bool IsWord(std::string_view text, std::string_view marks = "") {
    // Utf8::Next moves the offset on, so the loop has no step of its own.
    for (std::size_t offset = 0; offset < text.size();) {
        // Must be read before Next moves the offset. Comparing a single byte is enough, as the
        // marks passed in are ASCII and no byte of a longer UTF-8 character can equal one.
        const bool isMark = marks.find(text[offset]) != std::string_view::npos;
        if (!Utf8::IsWordCharacter(Utf8::Next(text, offset)) && !isMark) return false;
    }
    return !text.empty();
}

std::string ScreenshotName(DateTime time) {
    // Fixed widths make the names sort by time, and hyphens replace the colons that some file
    // systems refuse.
    return fmt::format("Bugreport_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

} // namespace

ENGINE_BEHAVIOUR(BugreportModal);

void BugreportModal::Describe(Fields<BugreportModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_InputEmail", &BugreportModal::m_InputEmail);
    fields.Add("m_InputTitle", &BugreportModal::m_InputTitle);
    fields.Add("m_InputMessage", &BugreportModal::m_InputMessage);
    fields.Add("m_CancelButton", &BugreportModal::m_CancelButton);
    fields.Add("m_SendButton", &BugreportModal::m_SendButton);
    fields.Add("m_EmailError", &BugreportModal::m_EmailError);
    fields.Add("m_MessageError", &BugreportModal::m_MessageError);
    fields.Add("m_TitleError", &BugreportModal::m_TitleError);
    fields.Add("m_SuccessIcon", &BugreportModal::m_SuccessIcon);
}

void BugreportModal::Init(const std::string& title, std::string stacktrace) {
    m_InputTitle->SetText(title);
    Init(std::move(stacktrace));
}

std::string BugreportModal::GetStacktrace(int skip) {
    const std::string stack = CallStack::Capture().ToString();
    // Drops one line more than asked for, to leave out the call of this method itself: a skip of 2
    // removes three lines. A negative skip counts as 0, and a skip beyond the end gives an empty
    // string.
    return fmt::format("{}", fmt::join(Split(stack, '\n') | std::views::drop(std::max(skip, 0) + 1), "\n"));
}

// Matched by hand: the standard library's patterns recurse once for each character.
bool BugreportModal::IsValidEmail(std::string_view email) {
    const auto halves = Split(email, '@');
    // The count of halves is checked before either half is relied on, so a text without an @ stops
    // here and halves[1] below exists.
    if (Utf8::Length(email) < MIN_EMAIL_LENGTH || halves.size() != 2 || !IsWord(halves[0], ".-")) return false;
    const auto labels = Split(halves[1], '.');
    const auto isSuffix = [](std::string_view label) {
        return IsWord(label) && (Utf8::Length(label) == 2 || Utf8::Length(label) == 3);
    };
    // The size is tested first because begin() + 1 needs a first label. Only that label may
    // contain hyphens. The labels reef, co and uk pass, while reef and info fail, since info has
    // four characters.
    return labels.size() >= 2 && IsWord(labels[0], "-") && std::all_of(labels.begin() + 1, labels.end(), isSuffix);
}

void BugreportModal::OnCreate() {
    m_InputEmail->SetText(GameState::Settings().Email());
    for (const auto& input : {m_InputEmail, m_InputTitle, m_InputMessage}) {
        input->OnValueChanged.Subscribe({this, &BugreportModal::Validate});
    }
    m_CancelButton->OnClick.Subscribe({this, &BugreportModal::OnCancel});
    m_SendButton->OnClick.Subscribe({this, &BugreportModal::OnSend});
    // Nothing has been typed yet, so this first check brings the flags, error marks and send
    // button in line with the prefilled address.
    Validate();
}

void BugreportModal::Validate() {
    const std::size_t titleLength = Utf8::Length(m_InputTitle->Text());
    m_isEmailValid = IsValidEmail(m_InputEmail->Text());
    m_isMessageValid = Utf8::Length(m_InputMessage->Text()) >= MIN_MESSAGE_LENGTH;
    m_isTitleValid = titleLength >= MIN_TITLE_LENGTH && titleLength <= MAX_TITLE_LENGTH;

    m_EmailError->SetActive(!m_isEmailValid);
    m_MessageError->SetActive(!m_isMessageValid);
    m_TitleError->SetActive(!m_isTitleValid);
    m_SendButton->SetIsDisabled(!m_isEmailValid || !m_isMessageValid || !m_isTitleValid);
}

void BugreportModal::OnSend() { SendReport(m_InputEmail->Text(), m_InputTitle->Text(), m_InputMessage->Text()); }

// Takes its texts by value, because the coroutine still needs them after it has been suspended and
// the click handler has returned.
Task<> BugreportModal::SendReport(std::string email, std::string title, std::string message) {
    if (!m_isEmailValid || !m_isMessageValid) co_return;
    // A frame that cannot be seen takes no touches either.
    Modal().Hide();
    // Lets a frame pass without the dialog, which would otherwise be in the picture.
    co_await EndOfFrame();

    FormPart screenshot{.Name = "screenshot", .FileName = ScreenshotName(Clock::UtcNow()), .ContentType = "image/png"};
    try {
        // The screen is captured here, while the lambda is being built; only the encoding to PNG
        // runs on the pool.
        screenshot.Content = co_await OnPool([picture = Application::CaptureScreen()] { return picture.EncodePng(); });
    } catch (const std::exception&) {
        Log::Exception();
        co_return Fail("Failed to take screenshot");
    }

    const HttpResponse response = co_await Http::Send({
        .Method = "POST",
        .Url = Configuration::Get(API_URL),
        .Form = {{"email", email},
                 {"type", "bug"},
                 {"title", title},
                 {"message", message},
                 {"stacktrace", BuildReport()},
                 std::move(screenshot)},
        .Timeout = UPLOAD_TIMEOUT,
    });
    if (!response.IsSuccess()) {
        Log::Error(response.Error());
        co_return Fail("Failed to send bugreport");
    }

    // Reached only after a successful answer, so OnCreate never prefills an address from a failed
    // attempt.
    GameState::Settings().SetEmail(email);
    GameState::Stats().CountFeedbackClick();
    Log::Info("Bugreport Sent");
    Close();
    ModalManager::ShowIcon("Bugreport Sent", m_SuccessIcon);
}

std::string BugreportModal::BuildReport() const {
    std::string report = DeviceReport::Describe(true);
    if (!m_stacktrace.empty()) report += "STACKTRACE:\n" + m_stacktrace;
    // Cuts the newlines at the end. If the report held nothing else, npos + 1 would wrap to 0 and
    // erase it all.
    report.erase(report.find_last_not_of('\n') + 1);
    return report;
}

void BugreportModal::Fail(const std::string& text) {
    Modal().Show();
    ModalManager::ShowError(text);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
