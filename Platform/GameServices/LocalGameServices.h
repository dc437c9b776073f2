#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "Engine/Async/SerialWorker.h"
#include "Engine/Core/Owner.h"
#include "Platform/GameServices/IGameServices.h"

namespace Platform {

/// Stands in for the platform's game services. The account is a secret in the data folder, so a copy of that file
/// makes a second device the same player. The setting GAME_SERVICES_FAILED_LOGINS makes the first logins fail.
class LocalGameServices final : public Engine::Owner, public IGameServices, private ILocalUser {
public:
    LocalGameServices(std::filesystem::path dataFolder, Engine::SerialWorker& disk);

    void Activate() override {}
    const ILocalUser& LocalUser() const override { return *this; }

    Engine::Task<SignInStatus> LogInAutomatically() override { return LogIn(); }
    Engine::Task<SignInStatus> LogInManually() override { return LogIn(); }
    Engine::Task<std::string> RequestServerCode(bool forceRefresh) override;

    Engine::Task<bool> ReportProgress(std::string key, float percent) override;
    Engine::Task<std::vector<AchievementRecord>> LoadAchievements() override;
    void ShowAchievements() override;

private:
    std::string Id() const override;
    std::string DisplayName() const override;
    bool IsAuthenticated() const override { return !m_secret.empty(); }

    Engine::Task<SignInStatus> LogIn();
    void ReadProgress();
    std::vector<AchievementRecord> Records() const;

    std::filesystem::path m_folder;
    Engine::SerialWorker& m_disk;
    int m_loginCount = 0;
    std::string m_secret;
    std::map<std::string, float> m_progress;
    /// Whether the last write of the progress failed. Only the disk's jobs use it, and they may outlive this object.
    std::shared_ptr<bool> m_isWriteFailing = std::make_shared<bool>(false);
};

} // namespace Platform
