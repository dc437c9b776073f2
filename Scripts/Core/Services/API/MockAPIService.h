/*
 * Lets the game follow its usual paths without a phone: apart from the sign-in and the progress
 * check, the requests defined here are answered at once with an empty or positive result. User()
 * changes from null to the local user when Initialize has succeeded.
 */
#pragma once

#include <optional>

#include "Scripts/Core/Services/API/APIService.h"

namespace Velmora::Games::Tidelorn::Core {

/// The service for builds without any platform services: an anonymous sign-in, and features that do nothing.
class MockAPIService final : public APIService {
public:
    MockAPIService();

    bool IsLocalFallback() const override { return true; }
    std::string ServiceName() const override { return "Mock Service"; }
    const Platform::ILocalUser* User() const override { return m_user ? &*m_user : nullptr; }
    Engine::Task<> Initialize() override;
    Engine::Task<> ReportAchievement(const AchievementData& achievement, float progress) override;
    Engine::Task<std::vector<Platform::AchievementRecord>> LoadAchievements() override { co_return {}; }
    Engine::Task<> RequestRating() override;
    // Both permission calls answer true, so callers go on as if notifications were allowed,
    // although scheduling one does nothing.
    Engine::Task<bool> IsPushNotificationEnabled() override { co_return true; }
    Engine::Task<bool> RequestPushNotificationPermission() override { co_return true; }
    Engine::Task<> ScheduleLocalNotification(int, std::string, NotificationType, Engine::DateTime) override {
        co_return;
    }
    Engine::Task<> CancelLocalNotification(int) override { co_return; }
    Engine::Task<> RequestPlatformUI() override { co_return; }

private:
    using MockLocalUser = RenamedUser;

    std::optional<MockLocalUser> m_user;
};

} // namespace Velmora::Games::Tidelorn::Core
