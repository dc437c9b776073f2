#pragma once

#include <chrono>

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

    CloudSaveService();

    Engine::Task<SaveValues> LoadKeys(GameStateOption keys) override;
    Engine::Task<bool> SaveKeys(SaveValues values, bool force) override;
    Engine::Task<> Reset() override;
    void OnCaughtUp() override { SyncMark::NoteCaughtUp(); }

    /// Posts one batch. A time-out or a lost connection is tried again, after twice the delay each time.
    Engine::Task<bool> SaveKeysRest(SaveValues values, int retries, std::chrono::milliseconds retryDelay);

    /// The body of an item batch.
    static std::string DictionaryToJson(const SaveValues& values);

private:
    Engine::Task<Engine::HttpResponse> Post(std::string body);

    Engine::DateTime m_lastSaveTime;
};

} // namespace Velmora::Games::Tidelorn::Core
