/*
 * Brings the platform up over one data folder and takes it down again. The constructor claims the
 * folder, opens the preferences, starts a backend in this process if no address is configured, and
 * then publishes itself as the current instance. From then on each preference write first runs
 * KeepFolder, which restores a folder that has gone missing from what the open stores still hold.
 * The in-process backend is reached through the same configuration keys as a remote one, so the
 * destructor has to clear them.
 */
#include "Platform/Services.h"

#include "Backend/Secrets.h"
#include "Backend/Server.h"
#include "Backend/Settings.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Configuration.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Time/Clock.h"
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
    // Other exceptions pass through unchanged, since the advice fits damaged files alone.
    try {
        open();
    } catch (const Support::DamagedFileError& error) {
        throw Support::DamagedFileError(fmt::format("{} {}", error.what(), advice));
    }
}

// Tells the truth only until StartBackend sets the address. Later code has to test m_ownBackend
// instead.
bool RunsOwnBackend() { return Configuration::Get("BACKEND_URL").empty(); }

/// Together with the stores that this process will open there.
Support::DataFolder Take(const std::filesystem::path& folder) {
    // The secrets by which the game services and the backend know this device.
    if (RunsOwnBackend()) return {folder, {"preferences.db", "backend.db"}, {"account", "device"}};
    return {folder, {"preferences.db"}, {"account", "device"}};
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
    // The log goes to the folder before the stores are opened, so that messages from their opening
    // land there too.
    Log::WriteToFile(m_folder / "log.txt");
    OpenPreferences();
    if (RunsOwnBackend()) {
        WithAdvice(fmt::format("Move it out of the folder, and start once with --restore {} to keep your game.",
                               (m_folder / "preferences.db").string()),
                   [this] { StartBackend(); });
    }
    // Set after both stores are open, because KeepFolder compares the folder with what this
    // process has opened in it.
    Preferences().SetWriteCheck([this] { KeepFolder(); });
    // Comes last, so that a constructor that throws never leaves a pointer to a half-built object.
    s_current = this;
}

Services::~Services() {
    s_current = nullptr;
    Preferences().Close();
    // The check captures this object, so it must be gone before the members are destroyed. It
    // stays in place during Close, so a write made while closing is still checked.
    Preferences().SetWriteCheck(nullptr);
    Http::AbortAll();
    if (!m_ownBackend) return;
    // Without this, the next Services in the same process would take the old address for a
    // configured one and start no backend.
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
    Clock::KeepGameTimeIn(Preferences());
}

void Services::KeepFolder() {
    // Once adrift, later calls skip the search and go straight to another attempt at writing back.
    if (!m_isAdrift) {
        std::optional<std::string> found = m_folder.FindChange();
        if (!found) return;
        Log::Warning("[Storage] {} The game is written back there.", *found);
        m_found = std::move(*found);
        m_isAdrift = true;
        // Detached only if its own file is gone. If just the log or another file is missing, the
        // store keeps working on its file.
        if (!m_folder.IsInPlace("preferences.db")) Preferences().Detach();
    }
    try {
        m_folder.Retake([this] {
            if (Preferences().IsDetached()) Preferences().WriteBack();
            // A new, empty store would give the device a new player at its next sign-in, and forget the codes used.
            if (m_ownBackend && !m_folder.IsInPlace("backend.db")) m_ownBackend->WriteBack();
        });
        // Reached only when Retake did not throw. After a failure the flag stays set, and the next
        // save tries again.
        m_isAdrift = false;
        m_isWriteBackFailing = false;
        // The log too has been writing to a file that is gone.
        Log::WriteToFile(m_folder / "log.txt");
        Log::Info("[Storage] {} The game has been written back there.", m_found);
    } catch (const Support::StorageError& error) {
        // The exchange gives the old value, so a run of failed attempts logs one error. A success
        // resets the flag, and a later failure is reported anew.
        if (!std::exchange(m_isWriteBackFailing, true)) {
            Log::Error("[Storage] {} The game goes on in memory, and is written out as soon as it can be.",
                       error.what());
        }
    }
}

void Services::StartBackend() {
    // Drawn afresh at each start and given to both sides: the server gets it in its options, the
    // client through SERVICE_TOKEN.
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
