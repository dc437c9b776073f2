#include "Scripts/Game/UI/Modals/CodeRedeemModal.h"

#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Time/Clock.h"
#include "Engine/UI/InputField.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/AnalyticsManager.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Modals/CodeConfirmations.h"
#include "Scripts/Game/UI/Modals/CodeRedeemResponse.h"
#include "Support/Url.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using namespace Engine;
using namespace Core;

namespace {

// The names of the settings.
constexpr std::string_view API_URL = "CODE_API_URL";
constexpr std::string_view API_SERVICE_TOKEN = "SERVICE_TOKEN";
constexpr std::string_view CHEAT_PROGRESS_UNLOCK = "UNLOCK_CODE";
constexpr std::string_view CHEAT_RESET_GAME = "RESET_CODE";

constexpr std::size_t MIN_CODE_LENGTH = 4;
constexpr int MAX_FAILED_ATTEMPTS = 6;

/// A code is never empty, so a setting that is empty matches none.
bool IsSpecialCode(const std::string& code, std::string_view setting) {
    return code == Utf8::ToUpper(Configuration::Get(setting));
}

/// The save lists the redeemed codes with commas between them, so one with a comma could not be recorded.
bool IsWorthAsking(const std::string& code) {
    return code.find(',') == std::string::npos && std::ranges::count(GameState::Stats().RedeemedCodes(), code) == 0;
}

/// Gives those that were granted.
std::vector<Reward> ClaimAll(const std::vector<Reward>& rewards) {
    std::vector<Reward> granted;
    std::vector<std::string> descriptions;
    for (const Reward& reward : rewards) {
        if (reward.Claim(ORM::GameMode::Default)) granted.push_back(reward);
        descriptions.push_back(reward.ToString());
    }
    if (granted.size() < rewards.size()) {
        Log::Error("Failed to claim rewards from code *** - {}", fmt::join(descriptions, ", "));
    }
    return granted;
}

/// Stops game time for as long as it lives.
class StoppedTime {
public:
    StoppedTime() { Clock::SetTimeScale(0); }
    StoppedTime(const StoppedTime&) = delete;
    ~StoppedTime() { Clock::SetTimeScale(m_scale); }

private:
    float m_scale = Clock::TimeScale();
};

CodeConfirmations::Service ConfirmationService() {
    return {Configuration::Get(API_URL), Configuration::Get(API_SERVICE_TOKEN)};
}

Task<> StartNewGame() {
    // The old aquarium lives on for a few frames, and would pay its income into the new game.
    const StoppedTime stopped;
    co_await GameState::Reset(false);
    Scene::Reload();
    co_await NextFrame();
}

} // namespace

ENGINE_BEHAVIOUR(CodeRedeemModal);

void CodeRedeemModal::Describe(Fields<CodeRedeemModal>& fields) {
    fields.Include<ModalContent>();
    fields.Add("m_Wrapper", &CodeRedeemModal::m_Wrapper);
    fields.Add("m_IOSWrapper", &CodeRedeemModal::m_IOSWrapper);
    fields.Add("m_CodeInputField", &CodeRedeemModal::m_CodeInputField);
    fields.Add("m_ErrorText", &CodeRedeemModal::m_ErrorText);
    fields.Add("m_RedeemButton", &CodeRedeemModal::m_RedeemButton);
    fields.Add("m_CloseButton", &CodeRedeemModal::m_CloseButton);
    fields.Add("m_RewardIcon", &CodeRedeemModal::m_RewardIcon);
}

void CodeRedeemModal::OnCreate() {
    m_Wrapper->SetActive(true);
    m_IOSWrapper->SetActive(false);
    m_ErrorText->SetActive(false);
    m_CodeInputField->OnValueChanged.Subscribe({this, &CodeRedeemModal::OnInputChanged});
    m_CodeInputField->OnSubmit.Subscribe({this, &CodeRedeemModal::RedeemCode});
    m_RedeemButton->OnClick.Subscribe({this, &CodeRedeemModal::RedeemCode});
    m_CloseButton->OnClick.Subscribe({this, &CodeRedeemModal::OnCancle});
}

void CodeRedeemModal::OnFrame() {
    // The attempt may be that of an earlier dialog.
    const bool isBusy = !m_attempt.IsFinished();
    if (m_RedeemButton->IsDisabled() != isBusy) m_RedeemButton->SetIsDisabled(isBusy);
    m_RedeemButton->GetObject().SetActive(m_failedAttempts < MAX_FAILED_ATTEMPTS);
}

void CodeRedeemModal::OnInputChanged(const std::string& value) {
    m_ErrorText->SetActive(false);
    if (const std::string upper = Utf8::ToUpper(value); upper != value) m_CodeInputField->SetText(upper);
}

void CodeRedeemModal::RedeemCode() {
    if (!m_attempt.IsFinished() || m_failedAttempts >= MAX_FAILED_ATTEMPTS) return;
    const std::string& code = m_CodeInputField->Text();
    if (Utf8::Length(code) < MIN_CODE_LENGTH) {
        ShowError();
    } else {
        m_attempt = Attempt(this, code);
    }
}

void CodeRedeemModal::ShowError() {
    m_ErrorText->SetActive(true);
    m_CodeInputField->Focus();
}

Task<> CodeRedeemModal::Attempt(Ref<CodeRedeemModal> dialog, std::string code) {
    bool isRedeemed = false;
    try {
        isRedeemed = co_await Redeem(std::move(code), dialog->m_RewardIcon);
    } catch (const std::exception&) {
        Log::Exception();
    }
    if (!isRedeemed) ++m_failedAttempts;
    if (dialog) isRedeemed ? dialog->Close() : dialog->ShowError();
}

Task<bool> CodeRedeemModal::Redeem(std::string code, Sprite rewardIcon) {
    if (IsSpecialCode(code, CHEAT_PROGRESS_UNLOCK)) {
        GameState::Unlocks().UnlockProgress();
        AnalyticsManager::TriggerClaimCode(code);
        // Recorded, but never looked up: it may be used again.
        GameState::Stats().AddRedeemedCode(code);
        co_return true;
    }
    if (IsSpecialCode(code, CHEAT_RESET_GAME)) {
        // Neither reported nor recorded: a record in the new game would be the old game's, and one in the old game
        // would either go with it or, when the reset fails, claim a new game that never came. What the old game kept
        // is confirmed first, or the new game would be given those codes again.
        co_await CodeConfirmations::Send(ConfirmationService(), true);
        co_await StartNewGame();
        co_return true;
    }
    if (!IsWorthAsking(code)) co_return false;

    const std::string playerId = AuthenticationHelper::PlayerID();
    const std::vector<Reward> granted = ClaimAll((co_await CheckCodeFromAPI(code)).Rewards);
    if (granted.empty()) co_return false;
    GameState::Stats().AddRedeemedCode(code);
    CodeConfirmations::Note(playerId, code);
    AnalyticsManager::TriggerClaimCode(code);
    ModalManager::Instance()->ShowRewardModal(granted, rewardIcon, true);
    // This goes on after the dialog has closed, and also settles the codes that earlier attempts left.
    CodeConfirmations::Send(ConfirmationService(), false);
    co_return true;
}

Task<CodeRedeemModal::Grant> CodeRedeemModal::CheckCodeFromAPI(std::string code) {
    const HttpResponse response = co_await Http::Send({
        .Method = "POST",
        .Url = Configuration::Get(API_URL) + Support::PercentEncode(code) + "/" +
               Support::PercentEncode(AuthenticationHelper::PlayerID()),
        .BearerToken = Configuration::Get(API_SERVICE_TOKEN),
        // Until the game confirms, a kill cannot use the code up with nothing granted.
        .Json = R"({"willConfirm": true})",
    });

    std::string error = response.Error();
    try {
        if (response.IsSuccess()) {
            const auto reply = FromJson<CodeRedeemResponse>(response.Body);
            co_return Grant{reply.Rewards(), reply.BundleId()};
        }
    } catch (const std::exception&) {
        // The reader's own message quotes the reply, which may repeat the code.
        error = "The reply is malformed";
    }
    Log::Error("Code *** could not be redeemed. Error: {} ({})", error, response.Status);
    co_return {};
}

} // namespace Velmora::Games::Tidelorn::Game::UI
