#pragma once

#include <optional>

#include "Scripts/Core/Services/API/GooglePlayAPIService.h"

namespace Velmora::Games::Tidelorn::Core {

/// The local sign-in: anonymous, without the game services and so without their achievements. Once it has succeeded
/// the device keeps to it until the player logs out.
class AndroidFallbackAPIService final : public GooglePlayAPIService {
public:
    AndroidFallbackAPIService();

    bool IsLocalFallback() const override { return true; }
    std::string ServiceName() const override { return "Android Fallback Service"; }
    const Platform::ILocalUser* User() const override { return m_user ? &*m_user : nullptr; }
    Engine::Task<> Initialize() override { return SignInAnonymously(); }
    Engine::Task<> ReportAchievement(const AchievementData& achievement, float progress) override;
    Engine::Task<std::vector<Platform::AchievementRecord>> LoadAchievements() override { co_return {}; }

private:
    using AppleLocalUser = RenamedUser;

    Engine::Task<> SignInAnonymously();

    std::optional<AppleLocalUser> m_user;
};

} // namespace Velmora::Games::Tidelorn::Core
