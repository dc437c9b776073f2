#pragma once

#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Services/API/AuthenticationState.h"
#include "Scripts/Core/Services/API/NotificationType.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core {

struct AchievementData;

/// Everything that the game asks of the phone's platform and of the backend's sign-in. The API manager owns one at a
/// time and is its only caller.
class IAPIService {
public:
    virtual ~IAPIService() = default;

    /// It signs in without the game services.
    virtual bool IsLocalFallback() const = 0;
    /// The sign-in method, as analytics names it.
    virtual std::string ServiceName() const = 0;
    virtual const std::string& AuthToken() const = 0;
    virtual AuthenticationState AuthState() const = 0;
    /// May be null until the sign-in has succeeded.
    virtual const Platform::ILocalUser* User() const = 0;

    /// Runs the whole sign-in, whose outcome comes through the signals below.
    virtual Engine::Task<> Initialize() = 0;

    /// Progress runs from 0 to 100.
    virtual Engine::Task<> ReportAchievement(const AchievementData& achievement, float progress) = 0;
    virtual Engine::Task<std::vector<Platform::AchievementRecord>> LoadAchievements() = 0;
    virtual Engine::Task<> RequestRating() = 0;

    virtual Engine::Task<bool> IsPushNotificationEnabled() = 0;
    virtual Engine::Task<bool> RequestPushNotificationPermission() = 0;
    virtual Engine::Task<> ScheduleLocalNotification(int id, std::string body, NotificationType group,
                                                     Engine::DateTime fireTime) = 0;
    virtual Engine::Task<> CancelLocalNotification(int id) = 0;

    /// Shows the platform's achievements screen.
    virtual Engine::Task<> RequestPlatformUI() = 0;
    virtual Engine::Task<bool> RequestDataCollectionPermission() = 0;
    virtual Engine::Task<bool> HasPreOrdered() = 0;

    Signal<std::string> OnAuthenticated;
    Signal<AuthenticationState> OnAuthenticationFailed;
    /// The game services could not sign the player in, so a local sign-in should be offered.
    Signal<> OnRequestFallback;
};

} // namespace Velmora::Games::Tidelorn::Core
