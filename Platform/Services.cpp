#include "Platform/Services.h"

#include "Backend/Secrets.h"
#include "Backend/Server.h"
#include "Backend/Settings.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Adverts/HouseAdverts.h"
#include "Platform/Analytics/LocalAnalytics.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Platform/Notifications/LocalNotifications.h"
#include "Platform/Review/LocalReview.h"
#include "Support/StorageError.h"

namespace Platform {

using namespace Engine;

namespace {

/// Adds what the player can do about it to the report of a damaged file.
void WithAdvice(std::string_view advice, const std::function<void()>& open) {
    try {
        open();
    } catch (const Support::DamagedFileError& error) {
        throw Support::DamagedFileError(fmt::format("{} {}", error.what(), advice));
    }
}

bool RunsOwnBackend() { return Configuration::Get("BACKEND_URL").empty(); }

/// Together with the stores that this process will open there.
Support::DataFolder Take(const std::filesystem::path& folder) {
    if (RunsOwnBackend()) return {folder, {"preferences.db", "backend.db"}};
    return {folder, {"preferences.db"}};
}

} // namespace

Services::Services(const std::filesystem::path& dataFolder)
    : m_folder(Take(dataFolder)),
      Backend(m_folder / "device"),
      GameServices(std::make_unique<LocalGameServices>(m_folder.Path(), m_disk)),
      Adverts(std::make_unique<HouseAdverts>()),
      Analytics(std::make_unique<LocalAnalytics>(Journal(m_folder / "analytics.jsonl", m_disk))),
      Notifications(std::make_unique<LocalNotifications>(Journal(m_folder / "notifications.jsonl", m_disk))),
      Review(std::make_unique<LocalReview>(Journal(m_folder / "reviews.jsonl", m_disk))) {
    Log::WriteToFile(m_folder / "log.txt");
    OpenPreferences();
    if (RunsOwnBackend()) {
        WithAdvice(fmt::format("Move it out of the folder, and start once with --restore {} to keep your game.",
                               (m_folder / "preferences.db").string()),
                   [this] { StartBackend(); });
    }
    s_current = this;
}

Services::~Services() {
    s_current = nullptr;
    Preferences().Close();
    Http::AbortAll();
    if (!m_ownBackend) return;
    Configuration::Unset("BACKEND_URL");
    Configuration::Unset("SERVICE_TOKEN");
}

Services& Services::Current() {
    if (!s_current) throw Exception("The platform's services have not been set up.");
    return *s_current;
}

void Services::OpenPreferences() {
    WithAdvice("Move it out of the folder to go on from the cloud's copy of the game.",
               [&] { Preferences().Open(m_folder / "preferences.db"); });
}

void Services::StartBackend() {
    const std::string serviceToken = ::Backend::Secrets::Draw();
    ::Backend::Options options{
        .Folder = m_folder.Path(),
        .ServiceToken = serviceToken,
        .OnError = [](const std::string& message) { Log::Error("[Backend] {}", message); },
        .OnLimitReached = [](const std::string& message) { Log::Warning("[Backend] {}", message); },
    };
    ::Backend::Settings::Apply(&Configuration::Get, options);
    m_ownBackend = std::make_unique<::Backend::Server>(options);
    Configuration::Set("BACKEND_URL", m_ownBackend->Address());
    Configuration::Set("SERVICE_TOKEN", serviceToken);
}

} // namespace Platform
