/*
 * Passes each call on to LocalSaveService, which does the work without waiting.
 */
#include "Scripts/Core/Services/Save/PreferencesSaveService.h"

#include "Scripts/Core/Services/Save/LocalSaveService.h"

namespace Velmora::Games::Tidelorn::Core {

Engine::Task<SaveValues> PreferencesSaveService::LoadKeys(GameStateOption keys) {
    co_return LocalSaveService::LoadKeysSync(keys);
}

// The force flag is ignored, as there is no minimum interval here, and the answer is true whenever
// the call returns.
Engine::Task<bool> PreferencesSaveService::SaveKeys(SaveValues values, bool) {
    LocalSaveService::SaveKeysSync(std::move(values));
    co_return true;
}

Engine::Task<> PreferencesSaveService::Reset() {
    LocalSaveService::ResetSync();
    co_return;
}

} // namespace Velmora::Games::Tidelorn::Core
