/*
 * Signs in by two steps and forwards the other requests to the platform. Initialize first gets a
 * server code from the game services, by the automatic login or else the manual one, and then
 * hands that code to the backend. A login without success leaves as an exception, so the backend
 * step does not run. The platform objects are looked up through Services::Current() at each use
 * and not kept.
 */
#include "Scripts/Core/Services/API/GooglePlayAPIService.h"

#include <algorithm>

#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Platform/Services.h"
#include "Scripts/Core/Definitions/AchievementDefinition.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

using namespace Engine;

constexpr int DEFAULT_IMPORTANCE = 3;
constexpr Color NOTIFICATION_COLOR{0.35f, 1.0f, 0.886f, 1.0f};

Platform::IGameServices& GameServices() { return *Platform::Services::Current().GameServices; }
Platform::INotifications& Notifications() { return *Platform::Services::Current().Notifications; }

} // namespace

GooglePlayAPIService::GooglePlayAPIService() {
    Log::Info("[API Service] Using Google Play Games Service.");
    GameServices().Activate();
}

const Platform::ILocalUser* GooglePlayAPIService::User() const { return &GameServices().LocalUser(); }

Task<> GooglePlayAPIService::Initialize() {
    co_await LoginGooglePlayGames();
    co_await SignInWithGooglePlayGamesAsync(m_authToken);
}

Task<> GooglePlayAPIService::LoginGooglePlayGames() {
    m_authState = ToAuthenticationState(co_await GameServices().LogInAutomatically());
    if (m_authState == AuthenticationState::Success) {
        Log::Info("Login with Google Play games successful.");
    } else {
        Log::Error("Automatic Login Unsuccessful");
        co_await LoginGooglePlayGamesManual();
    }
    // Reached only after a successful login, because the manual one throws otherwise. Initialize
    // passes this code on from m_authToken.
    m_authToken = co_await GameServices().RequestServerCode(true);
}

Task<> GooglePlayAPIService::LoginGooglePlayGamesManual() {
    // The two failures differ. An exception from the platform is reported through Fail and thrown
    // on, without a request for the fallback; an answer such as Canceled raises OnRequestFallback
    // before the throw.
    try {
        m_authState = ToAuthenticationState(co_await GameServices().LogInManually());
    } catch (const std::exception&) {
        Fail(AuthenticationState::InternalError);
        throw;
    }
    if (m_authState != AuthenticationState::Success) {
        Log::Warning("Manual login unsuccessful.");
        OnRequestFallback.Invoke();
        throw Exception("Failed");
    }
    Log::Warning("Manual login with Google Play games successful.");
}

// The code is taken by value so that the coroutine keeps its own copy: whatever happens to
// m_authToken during the wait, OnAuthenticated gets the code that was used. A refused code raises
// no exception here.
Task<> GooglePlayAPIService::SignInWithGooglePlayGamesAsync(std::string authCode) {
    if (co_await SignInToBackend(Platform::Services::Current().Backend.SignInWithCode(authCode),
                                 AuthenticationState::InternalSignInPlatformError)) {
        OnAuthenticated.Invoke(this, authCode);
    }
}

// An achievement without a Play Store key is skipped before its progress is even checked. The
// achievement is held by reference, so it must live until the task has ended.
Task<> GooglePlayAPIService::ReportAchievement(const AchievementData& achievement, float progress) {
    if (achievement.KeyPlaystore().empty()) co_return;
    CheckProgress(progress);
    if (!co_await GameServices().ReportProgress(achievement.KeyPlaystore(), progress)) {
        throw Exception("Failed to report achievement to Google Play Games.");
    }
}

Task<std::vector<Platform::AchievementRecord>> GooglePlayAPIService::LoadAchievements() {
    return GameServices().LoadAchievements();
}

Task<> GooglePlayAPIService::RequestRating() {
    Log::Info("Requesting rating from Google Play Games.");
    Platform::IReview& review = *Platform::Services::Current().Review;
    // LaunchFlow needs the ticket from this first request. Errors of both steps are only logged,
    // so the caller cannot tell from the task whether a review was shown.
    const auto flow = co_await review.RequestFlow();
    if (!flow.Error.empty()) {
        Log::Error("Failed to request review flow: {}", flow.Error);
    } else if (const std::string error = co_await review.LaunchFlow(flow.Ticket); !error.empty()) {
        Log::Error("Failed to launch review flow: {}", error);
    }
}

Task<bool> GooglePlayAPIService::IsPushNotificationEnabled() {
    co_return Notifications().HasPermission(NOTIFICATION_PERMISSION);
}

Task<bool> GooglePlayAPIService::RequestPushNotificationPermission() {
    using enum Platform::PermissionAnswer;
    const auto answer = co_await Notifications().RequestPermission(NOTIFICATION_PERMISSION);
    // Both refusals give false to the caller and differ only in the log.
    if (answer == Denied) Log::Warning("Permission denied: {}", NOTIFICATION_PERMISSION);
    if (answer == DeniedForGood) Log::Warning("Permission denied and don't ask again: {}", NOTIFICATION_PERMISSION);
    co_return answer == Granted;
}

Task<> GooglePlayAPIService::ScheduleLocalNotification(int id, std::string body, NotificationType group,
                                                       DateTime fireTime) {
    const std::string channel = NameOf(group);
    // Android shows no notification whose channel does not exist, so the channel is registered on
    // first use, before scheduling. Reminder has no underscore, so its id and its visible name are
    // both "Reminder".
    if (!Notifications().HasChannel(channel)) {
        std::string name = channel;
        std::ranges::replace(name, '_', ' ');
        Notifications().RegisterChannel({channel, name, DEFAULT_IMPORTANCE, name + " for Tidelorn"});
    }
    Notifications().Schedule({id, channel, std::move(body), "icon_default", NOTIFICATION_COLOR, fireTime});
    co_return;
}

Task<> GooglePlayAPIService::CancelLocalNotification(int id) {
    Notifications().Cancel(id);
    co_return;
}

Task<> GooglePlayAPIService::RequestPlatformUI() {
    GameServices().ShowAchievements();
    co_return;
}

} // namespace Velmora::Games::Tidelorn::Core
