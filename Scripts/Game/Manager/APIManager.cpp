/*
 * Runs the chain from start-up to a loaded game: backend, privacy consent, platform permission,
 * sign-in, then the load of the saved game. The steps are coroutines and signal handlers; the
 * service in m_apiService reports the outcome of a sign-in through signals, which lead on to
 * OnAuthenticated, to an error or to the offer of a local sign-in. That service can be swapped
 * while the game runs, so code reaches it through Service(). Achievement reports, notifications,
 * review requests and saving on a pause hang on the frame loop and on game signals.
 */
#include "Scripts/Game/Manager/APIManager.h"

#include "Engine/Host/Application.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Time/Random.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Platform/Services.h"
#include "Scripts/Core/Manager/NetworkReporter.h"
#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Services/API/AndroidFallbackAPIService.h"
#include "Scripts/Core/Services/API/AuthenticationHelper.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Core/Static/LocalState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;
using namespace Core;

namespace {

constexpr double TOKEN_REFRESH_SECONDS = 60;
// Counted in frames, not seconds: at 60 frames a second a report goes out every 300 / 60 = 5
// seconds.
constexpr int ACHIEVEMENT_REPORT_FRAMES = 300;
constexpr double REVIEW_DELAY_SECONDS = 20;

struct Push {
    int Id;
    NotificationName Name;
    NotificationType Group;
    std::chrono::days Delay;
};

// The ids must differ from one another, since InitPush cancels and schedules by id. A changed id
// would leave a notification that is already scheduled under the old one beyond the reach of that
// cancelling.
constexpr Push PUSHES[] = {
    {1, NotificationName::Day1, NotificationType::Reminder, std::chrono::days(1)},
    {2, NotificationName::Day7, NotificationType::Information, std::chrono::days(7)},
};

/// Logs the exception that is being handled, and tells the player.
void ReportFailure(const std::string& text) {
    Log::Exception();
    ModalManager::ShowError(text);
}

const char* FailureText(AuthenticationState state) {
    switch (state) {
        case AuthenticationState::Uninitialized: return "Authentication Initialization Failed";
        case AuthenticationState::Canceled: return "Authentication Canceled";
        case AuthenticationState::InternalSignInPlatformError: return "Sign In Failed";
        default: return "Authentication Failed";
    }
}

const char* PartOfDay(int hour) {
    // Both bounds belong to the morning: 3 and 8 are "Morning", 9 to 17 and 0 to 2 are "General",
    // 18 to 23 are "Evening".
    if (hour >= 3 && hour <= 8) return "Morning";
    return hour >= 18 ? "Evening" : "General";
}

} // namespace

ENGINE_BEHAVIOUR(APIManager);

void APIManager::Describe(Fields<APIManager>& fields) {
    fields.Add("m_Canvas", &APIManager::m_Canvas);
    fields.Add("m_SignInLocalyButton", &APIManager::m_SignInLocalyButton);
    fields.Add("m_RetrySignInButton", &APIManager::m_RetrySignInButton);
}

std::string APIManager::PlayerId() const {
    return m_apiService && m_apiService->User() ? m_apiService->User()->Id() : "";
}

bool APIManager::IsSimulated() { return Application::GraphicsDeviceName() == "Apple iOS simulator GPU"; }

void APIManager::OnCreate() {
    ShowSignInCanvas(false);
    try {
        Log::Info("LoginLocal Init: {}", LocalState::LoginLocal() ? "True" : "False");
        if (LocalState::LoginLocal()) {
            m_apiService = std::make_unique<AndroidFallbackAPIService>();
        } else {
            m_apiService = std::make_unique<GooglePlayAPIService>();
        }
    } catch (const std::exception&) {
        // m_apiService stays null here. OnEnable then skips the service's signals, and later uses
        // of Service() throw.
        ReportFailure("Error creating API Service");
    }
}

void APIManager::OnFrame() {
    if (TLTime::FrameCount() % ACHIEVEMENT_REPORT_FRAMES == 0) UpdateAchievements();
}

void APIManager::OnQuit() { Tweens::StopAll(); }

void APIManager::OnEnable() {
    m_subscriptions.Add(LocalState::OnLocalStateChanged, {this, &APIManager::CheckConsent});
    m_subscriptions.Add(GameStateEvents::OnUpdatedSettings, {this, &APIManager::OnUpdatedSettings});
    m_subscriptions.Add(SystemManager::OnPausedChanged, {this, &APIManager::SaveOnPause});
    m_subscriptions.Add(m_SignInLocalyButton->OnClick, {this, &APIManager::OnLocalSignIn});
    m_subscriptions.Add(m_RetrySignInButton->OnClick, {this, &APIManager::OnRetrySignIn});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &APIManager::OnReset});
    if (m_apiService) ListenToService();
}

// Subscriptions belong to one service object, so this runs again for each replacement.
void APIManager::ListenToService() {
    m_subscriptions.Add(m_apiService->OnAuthenticated, {this, &APIManager::OnAuthenticated});
    m_subscriptions.Add(m_apiService->OnAuthenticationFailed, {this, &APIManager::OnAuthenticationFailed});
    m_subscriptions.Add(m_apiService->OnRequestFallback, {this, &APIManager::OnAPIServiceRequestFallback});
}

IAPIService& APIManager::Service() const {
    // Throwing lets the coroutines that catch exceptions turn a missing service into their own
    // error message instead of dereferencing null.
    if (!m_apiService) throw InvalidOperationError("There is no API service.");
    return *m_apiService;
}

Task<> APIManager::Start() {
    try {
        // The backend comes first because consent leads straight on to the sign-in. If this
        // throws, neither the question of consent nor the token refresh starts.
        co_await Platform::Services::Current().Backend.Initialize();
        AskForConsent();
        m_refreshTimer.Repeat(TOKEN_REFRESH_SECONDS, &AuthenticationHelper::Refresh, TimeBase::Real);
    } catch (const std::exception&) {
        ReportFailure("Error initializing Backend Services");
    }
}

void APIManager::AskForConsent() {
    if (LocalState::PrivacyAccepted()) {
        ConsentGiven();
    } else {
        ModalManager::Instance()->ShowPrivacyModal();
    }
}

void APIManager::CheckConsent() {
    // Runs on each change of the local state, not just on the acceptance; ConsentGiven itself
    // ignores repeated calls.
    if (LocalState::PrivacyAccepted()) ConsentGiven();
}

Task<> APIManager::ConsentGiven() {
    if (std::exchange(m_hasInitializationStarted, true)) co_return;
    try {
        const bool isGiven = co_await Service().RequestDataCollectionPermission();
        (isGiven ? OnConsentGiven : OnConsentDenied).Invoke();
        // Stored before the sign-in starts, because OnAuthenticated reads it to announce the
        // answer once there is a user.
        m_consentGiven = isGiven;
        SignIn();
        if (!Service().User()) co_return;
        AnnouncePostLoginConsent();
        m_consentGiven.reset();
    } catch (const std::exception&) {
        ReportFailure("Error initializing API Service");
    }
}

void APIManager::AnnouncePostLoginConsent() const {
    // Silent while the value is empty, which is the case before the platform has answered and
    // again after a reset.
    if (m_consentGiven) (*m_consentGiven ? OnPostLoginConsentGiven : OnPostLoginConsentDenied).Invoke();
}

Task<> APIManager::SignIn() {
    try {
        // ConsentGiven and OnRetrySignIn do not await this coroutine, so an exception has to be
        // dealt with here.
        co_await Service().Initialize();
    } catch (const std::exception& error) {
        // The service's signals have told the player already.
        Log::Info("[API Service] The sign-in ended: {}", error.what());
    }
}

Task<> APIManager::InitFallbackAuthentication() {
    // Swaps first, because ListenToService subscribes to whatever m_apiService holds. Listening in
    // turn precedes Initialize, so that signals raised during the sign-in are heard.
    m_replacedServices.push_back(std::exchange(m_apiService, std::make_unique<AndroidFallbackAPIService>()));
    ListenToService();

    co_await Service().Initialize();
    if (!Service().User()) co_return;
    AnnouncePostLoginConsent();
    m_consentGiven.reset();
}

Task<> APIManager::OnAuthenticated() {
    s_isInitialized = true;
    try {
        // The settings belong to the saved game, so the user name and the push settings have to
        // wait for the load. If it throws, the load item is not incremented and the error is
        // shown.
        co_await GameState::Load();
        if (const auto* user = Service().User()) GameState::Settings().SetUsername(user->DisplayName());
        // Not awaited, so a question about notifications does not hold up the loading.
        InitPush();
        m_loadItem.Increment();
        // Comes after the load because AnalyticsManager, which listens for it, throws and retries
        // while the game state is not initialised.
        AnnouncePostLoginConsent();
    } catch (const std::exception&) {
        ReportFailure("Error initializing Game State");
    }
}

void APIManager::OnAuthenticationFailed(AuthenticationState state) { ReportSignInFailure(state); }

Task<> APIManager::ReportSignInFailure(AuthenticationState state) {
    // While loading, the loading screen's own notice says that there is no connection; a dialog over it would say
    // the same less plainly, and stand in its way.
    const bool isAnswered = co_await NetworkReporter::Answers(Configuration::Get("PROBE_URL"));
    // The dialog appears if the probe was answered or a game is already loaded. An unanswered
    // probe during the loading leaves only the log entry below.
    if (isAnswered || GameState::IsInitialized()) co_return ModalManager::ShowError(FailureText(state));
    Log::Warning("[API Service] The sign-in found the backend out of reach: {}", FailureText(state));
}

void APIManager::OnAPIServiceRequestFallback() {
    // The simulator goes straight to the local sign-in; elsewhere the canvas lets the player
    // choose between that and another try.
    if (IsSimulated()) {
        InitFallbackAuthentication();
    } else {
        ShowSignInCanvas(true);
    }
}

void APIManager::OnLocalSignIn() {
    ShowSignInCanvas(false);
    InitFallbackAuthentication();
}

void APIManager::OnRetrySignIn() {
    ShowSignInCanvas(false);
    SignIn();
}

void APIManager::ShowSignInCanvas(bool isShown) {
    m_Canvas->GetObject().SetActive(isShown);
    m_Canvas->SetEnabled(isShown);
}

void APIManager::RequestAchievementUpdate(const AchievementData& achievement, float percent) {
    const auto queued =
        std::ranges::find(m_achievementUpdateRequested, achievement.Id(),
                          [](const AchievementProgress& progress) { return progress.Achievement.Id(); });
    // Keeps one entry for each achievement, with the latest value: requests of 40 and then 55
    // between two reports send a single 55. A lower value replaces a higher one as well.
    if (queued != m_achievementUpdateRequested.end()) {
        queued->Percent = percent;
    } else {
        m_achievementUpdateRequested.push_back({achievement, percent});
    }
}

void APIManager::UpdateAchievements() {
    for (const auto& [achievement, percent] : m_achievementUpdateRequested) {
        // An entry at zero is dropped without a report. As Service() is called only for the
        // others, an empty queue does no harm when there is no service.
        if (percent != 0) Service().ReportAchievement(achievement, percent);
    }
    m_achievementUpdateRequested.clear();
}

void APIManager::OnReset() {
    if (!GameState::IsInitialized()) return;
    const Stats& stats = GameState::Stats();
    // Both comparisons are strict: three resets over three days played qualify, three resets over
    // two days do not.
    const bool isRegular = stats.TotalResets() > 2 && GameState::Activity().DaysPlayedTotal() > 2;
    if (isRegular && !stats.ReviewRequested() && stats.ActionFeedbackClicks() <= 0) {
        Delay(REVIEW_DELAY_SECONDS, {this, &APIManager::RequestRating}, TimeBase::Real);
    }
}

Task<> APIManager::RequestRating() {
    co_await Service().RequestRating();
    // Set only after the request has completed, so one that throws leaves the flag unset and a
    // later reset can ask again.
    GameState::Stats().SetReviewRequested(true);
}

void APIManager::SaveOnPause(const PauseChangeArgs& pause) {
    if (pause.IsPaused()) GameState::Save(GameStateOption::All, true, true);
}

Task<> APIManager::InitPush() {
    try {
        // A difference between the platform's permission and the setting is settled by asking. The
        // answer is written to the settings, which the next check reads afresh.
        if (co_await Service().IsPushNotificationEnabled() != GameState::Settings().IsPushEnabled()) {
            co_await AskForPushPermission();
        }
        if (!GameState::Settings().IsPushEnabled()) co_return;

        // Cancelling before scheduling restarts the delays with each run: a sign-in on day 3 moves
        // the two notifications to days 4 and 10.
        for (const Push& push : PUSHES) co_await Service().CancelLocalNotification(push.Id);
        for (const Push& push : PUSHES) {
            co_await Service().ScheduleLocalNotification(push.Id, GetRandomNotificationMessage(push.Name), push.Group,
                                                         TLTime::WallNow() + push.Delay);
        }
    } catch (const std::exception&) {
        ReportFailure("Error initializing Push Notifications");
    }
}

Task<> APIManager::OnUpdatedSettings() {
    // Should storing the answer raise this signal again, the second pass ends here: a refusal has
    // turned the setting off, and a grant has given the permission.
    if (GameState::Settings().IsPushEnabled() && !co_await Service().IsPushNotificationEnabled()) {
        co_await AskForPushPermission();
    }
}

Task<> APIManager::AskForPushPermission() {
    const bool isGranted = co_await Service().RequestPushNotificationPermission();
    GameState::Settings().SetIsPushEnabled(isGranted);
}

std::string APIManager::GetRandomNotificationMessage(NotificationName name) {
    // The key is built from the notification, the part of the day and a text number, so each
    // combination needs an entry in the table "Notifications". The hour is that of the scheduling;
    // delays of whole days bring the message at about the same hour.
    const std::string key =
        fmt::format("Push_{}_{}_{}", NameOf(name), PartOfDay(TLTime::WallNow().Hour()), Random::Range(1, 3));
    return LocalizedText("Notifications", key).Resolve();
}

} // namespace Velmora::Games::Tidelorn::Game
