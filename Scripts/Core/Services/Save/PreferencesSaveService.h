#pragma once

#include "Scripts/Core/Services/Save/ISaveService.h"

namespace Velmora::Games::Tidelorn::Core {

/// The save service of a player who is not signed in, and of mock mode: the device's own store.
class PreferencesSaveService final : public ISaveService {
public:
    Engine::Task<SaveValues> LoadKeys(GameStateOption keys) override;
    Engine::Task<bool> SaveKeys(SaveValues values, bool force) override;
    Engine::Task<> Reset() override;
};

} // namespace Velmora::Games::Tidelorn::Core
