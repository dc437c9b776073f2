#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"

namespace Platform {

enum class SignInStatus { Success, InternalError, Canceled };

/// The player as the game services know them. Id and name are empty until a login has succeeded.
class ILocalUser {
public:
    virtual ~ILocalUser() = default;

    virtual std::string Id() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual bool IsAuthenticated() const = 0;
};

struct AchievementRecord {
    std::string Key;
    float Percent = 0;

    bool operator==(const AchievementRecord&) const = default;
};

/// The platform's player account and achievements.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Activate() = 0;
    virtual const ILocalUser& LocalUser() const = 0;

    virtual Engine::Task<SignInStatus> LogInAutomatically() = 0;
    virtual Engine::Task<SignInStatus> LogInManually() = 0;

    /// A code with which the backend recognises the player who has logged in.
    virtual Engine::Task<std::string> RequestServerCode(bool forceRefresh) = 0;

    /// False if the report was refused.
    virtual Engine::Task<bool> ReportProgress(std::string key, float percent) = 0;
    virtual Engine::Task<std::vector<AchievementRecord>> LoadAchievements() = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace Platform
