/*
 * Simulates a player account with achievements, kept in two files of the data folder. A login
 * reads the secret and the saved progress; a non-empty secret is what counts as being logged in,
 * and id, name and server code all derive from it. Afterwards queries are answered from memory,
 * while each gain in progress is posted to the disk worker.
 */
#include "Platform/GameServices/LocalGameServices.h"

#include <nlohmann/json.hpp>

#include "Backend/Secrets.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Storage/Configuration.h"
#include "Platform/GameServices/AchievementsCard.h"
#include "Platform/SecretFile.h"
#include "Support/Files.h"
#include "Support/StorageError.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr const char* PROGRESS_FILE = "achievements.json";

} // namespace

LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, SerialWorker& disk)
    : m_folder(std::move(dataFolder)), m_disk(disk) {}

Task<std::string> LocalGameServices::RequestServerCode(bool) {
    co_await NextFrame();
    // The prefix differs from the one in Id, so the code and the id come from different hash
    // inputs. The argument is ignored.
    co_return IsAuthenticated() ? Backend::Secrets::Hash("code:" + m_secret) : "";
}

Task<bool> LocalGameServices::ReportProgress(std::string key, float percent) {
    // Progress only rises: 40 after 60 changes nothing, yet is still accepted. Looking up a new
    // key enters it at 0.
    if (IsAuthenticated() && percent > m_progress[key]) {
        m_progress[key] = percent;
        // The job captures copies of the path and the map, and shares the flag, so it touches no
        // member when it runs later.
        m_disk.Post([file = m_folder / PROGRESS_FILE, progress = m_progress, isFailing = m_isWriteFailing] {
            try {
                Support::Files::Write(file, nlohmann::json(progress).dump(2));
                *isFailing = false;
            } catch (const Support::StorageError& error) {
                // Each write holds all the progress, so one that works makes up for those before it.
                if (!std::exchange(*isFailing, true)) Log::Error("[Game Services] {}", error.what());
            }
        });
    }
    co_await NextFrame();
    // Tells whether a player is logged in, not whether the write worked, which may still be
    // pending.
    co_return IsAuthenticated();
}

Task<std::vector<AchievementRecord>> LocalGameServices::LoadAchievements() {
    co_await NextFrame();
    co_return Records();
}

void LocalGameServices::ShowAchievements() { AchievementsCard::Open(DisplayName(), Records()); }

std::string LocalGameServices::Id() const {
    return IsAuthenticated() ? Backend::Secrets::Hash("id:" + m_secret).substr(0, 16) : "";
}

std::string LocalGameServices::DisplayName() const {
    // Seven hex digits are at most 268,435,455, which fits any unsigned long. An id that starts
    // with "00000ff" gives 255 and so "Diver 0255".
    return IsAuthenticated() ? fmt::format("Diver {:04}", std::stoul(Id().substr(0, 7), nullptr, 16) % 10'000) : "";
}

Task<SignInStatus> LocalGameServices::LogIn() {
    co_await NextFrame();
    // Every attempt counts, automatic or manual. With a setting of 2 the first two fail and the
    // third goes on; text that is not a number counts as 0.
    if (++m_loginCount <= ParseNumber<int>(Configuration::Get("GAME_SERVICES_FAILED_LOGINS")).value_or(0)) {
        co_return SignInStatus::InternalError;
    }
    try {
        // The secret is set before the progress is read, so a storage error in the latter is
        // logged but the login still succeeds.
        m_secret = ReadOrCreateSecret(m_folder / "account");
        ReadProgress();
    } catch (const Support::StorageError& error) {
        Log::Error("[Game Services] {}", error.what());
    }
    co_return IsAuthenticated() ? SignInStatus::Success : SignInStatus::InternalError;
}

void LocalGameServices::ReadProgress() {
    // What cannot be read is dropped: the game reports its progress again.
    const auto stored =
        nlohmann::json::parse(Support::Files::Read(m_folder / PROGRESS_FILE).value_or(""), nullptr, false);
    // A missing file is parsed as empty text, which yields no object, so the progress simply
    // starts empty.
    if (!stored.is_object()) return;
    for (const auto& [key, percent] : stored.items()) {
        // Values already in memory win, because emplace leaves existing keys alone; a second login
        // cannot undo newer progress. A stored 140 becomes 100.
        if (percent.is_number()) m_progress.emplace(key, std::clamp(percent.get<double>(), 0.0, 100.0));
    }
}

std::vector<AchievementRecord> LocalGameServices::Records() const {
    std::vector<AchievementRecord> records;
    for (const auto& [key, percent] : m_progress) records.push_back({key, percent});
    return records;
}

} // namespace Platform
