#pragma once

#include <chrono>
#include <functional>

#include "Engine/Core/Owner.h"
#include "Engine/Net/HttpMessage.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Services/Save/ISaveService.h"
#include "Scripts/Core/Services/Save/SyncMark.h"

namespace Velmora::Games::Tidelorn::Core {

/// The save service of a signed-in player: their items in the backend's cloud store.
class CloudSaveService final : public Engine::Owner, public ISaveService {
public:
    static constexpr Engine::TimeSpan MIN_SAVE_INTERVAL = std::chrono::seconds(1);

    /// `onOutdated` is called when a batch is refused because the cloud holds a game that this device has not seen.
    explicit CloudSaveService(std::function<void()> onOutdated = {});

    Engine::Task<SaveValues> LoadKeys(GameStateOption keys) override;
    Engine::Task<bool> SaveKeys(SaveValues values, bool force) override;
    Engine::Task<> Reset() override;
    void OnCaughtUp() override { SyncMark::NoteCaughtUp(); }
    std::string LoadedRevision() const override { return m_loadedRevision; }

    /// Posts one batch, on condition that the cloud still holds this revision unless it is empty. A time-out or a lost
    /// connection is tried again, after twice the delay each time. Gives the cloud's new revision, or nothing if the
    /// batch was not stored.
    Engine::Task<std::optional<std::string>> SaveKeysRest(SaveValues values, std::string revision, int retries,
                                                          std::chrono::milliseconds retryDelay);

    /// The body of an item batch.
    static std::string DictionaryToJson(const SaveValues& values);

private:
    Engine::Task<Engine::HttpResponse> Post(std::string body, std::string revision);

    std::function<void()> m_onOutdated;
    Engine::DateTime m_lastSaveTime;
    std::string m_loadedRevision;
};

} // namespace Velmora::Games::Tidelorn::Core
