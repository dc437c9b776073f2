#pragma once

#include <memory>

#include "Engine/Async/SerialWorker.h"
#include "Platform/Adverts/IAdverts.h"
#include "Platform/Analytics/IAnalytics.h"
#include "Platform/BackendClient.h"
#include "Platform/GameServices/IGameServices.h"
#include "Platform/Notifications/INotifications.h"
#include "Platform/Review/IReview.h"
#include "Support/DataFolder.h"

namespace Backend {
class Server;
}

namespace Platform {

/// All that a phone would provide, set up over one data folder for as long as this object lives: the folder's lock,
/// the preference store, the stand-in services and, unless an address is configured, the backend itself. A folder
/// that is taken away while the game runs is written back, before the next save, with all that the game holds.
class Services {
public:
    /// Throws, with a message for the player, if the folder is in use, cannot be written or holds a damaged database.
    explicit Services(const std::filesystem::path& dataFolder);
    ~Services();

    /// Throws if there is none.
    static Services& Current();
    static bool Exists() { return s_current != nullptr; }

private:
    void OpenPreferences();
    void StartBackend();
    /// Before each save: writes the folder back if it, or a file that the game writes there, is no longer there.
    void KeepFolder();

    static inline Services* s_current = nullptr;

    Support::DataFolder m_folder;
    std::unique_ptr<::Backend::Server> m_ownBackend;
    Engine::SerialWorker m_disk;
    /// The folder has been found taken away, and has yet to be written back whole.
    bool m_isAdrift = false;
    /// What was found then, for the log.
    std::string m_found;
    bool m_isWriteBackFailing = false;

public:
    // Declared last because they use the members above. A port or a test puts its own in their place.
    BackendClient Backend;
    std::unique_ptr<IGameServices> GameServices;
    std::unique_ptr<IAdverts> Adverts;
    std::unique_ptr<IAnalytics> Analytics;
    std::unique_ptr<INotifications> Notifications;
    std::unique_ptr<IReview> Review;
};

} // namespace Platform
