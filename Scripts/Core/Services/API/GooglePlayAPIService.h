/*
 * Separates what a subclass may replace from what it may not: sign-in, user and achievements are
 * open to overriding, while the rating, notification and achievements-screen calls are final. The
 * private steps run under Initialize and hand the server code on through the inherited
 * m_authToken.
 */
#pragma once

#include "Scripts/Core/Services/API/APIService.h"

namespace Velmora::Games::Tidelorn::Core {

/// Signs the player in through the platform's game services, and with their code to the backend. Also serves
/// achievements, the review flow and notifications.
class GooglePlayAPIService : public APIService {
public:
    static constexpr const char* NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";

    GooglePlayAPIService();

    bool IsLocalFallback() const override { return false; }
    std::string ServiceName() const override { return "GooglePlay Games"; }
    // Never null here, even before the sign-in, as it is the address of a reference; a subclass
    // may still give null.
    const Platform::ILocalUser* User() const override;
    Engine::Task<> Initialize() override;
    Engine::Task<> ReportAchievement(const AchievementData& achievement, float progress) override;
    Engine::Task<std::vector<Platform::AchievementRecord>> LoadAchievements() override;

    Engine::Task<> RequestRating() final;
    Engine::Task<bool> IsPushNotificationEnabled() final;
    Engine::Task<bool> RequestPushNotificationPermission() final;
    Engine::Task<> ScheduleLocalNotification(int id, std::string body, NotificationType group,
                                             Engine::DateTime fireTime) final;
    Engine::Task<> CancelLocalNotification(int id) final;
    Engine::Task<> RequestPlatformUI() final;

private:
    // Throws unless one of the two logins succeeds.
    Engine::Task<> LoginGooglePlayGames();
    Engine::Task<> LoginGooglePlayGamesManual();
    Engine::Task<> SignInWithGooglePlayGamesAsync(std::string authCode);
};

} // namespace Velmora::Games::Tidelorn::Core
