#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Core/Services/Save/SaveValues.h"

namespace Velmora::Games::Tidelorn::Core {

/// Where the saved game is kept: the cloud, or the device when nobody is signed in. For the main thread.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    /// Fails if the store cannot be read.
    virtual Engine::Task<SaveValues> LoadKeys(GameStateOption keys) = 0;
    /// False if the batch was not stored: it failed, or it was unforced and came too soon after the last.
    virtual Engine::Task<bool> SaveKeys(SaveValues values, bool force) = 0;
    /// Deletes every stored section.
    virtual Engine::Task<> Reset() = 0;
    /// The service has just stored everything that the game has saved.
    virtual void OnCaughtUp() {}
    /// The revision of the stored game that the last LoadKeys read; empty where the store keeps none.
    virtual std::string LoadedRevision() const { return ""; }

    Engine::Task<std::optional<std::string>> LoadKey(GameStateOption key) {
        const SaveValues values = co_await LoadKeys(key);
        const auto* text = FindEntry(values, key);
        co_return text ? *text : std::nullopt;
    }

    Engine::Task<bool> SaveKey(GameStateOption key, std::string value, bool force) {
        return SaveKeys({{key, std::move(value)}}, force);
    }
};

} // namespace Velmora::Games::Tidelorn::Core
