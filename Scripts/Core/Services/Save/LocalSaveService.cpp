#include "Scripts/Core/Services/Save/LocalSaveService.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

std::string StoredKey(GameStateOption key) { return std::string(GameState::KeyPrefix()).append(Engine::NameOf(key)); }

} // namespace

std::string LocalSaveService::LoadKeySync(GameStateOption key) {
    return Engine::Preferences().GetString(StoredKey(key)).value_or("");
}

SaveValues LocalSaveService::LoadKeysSync(GameStateOption keys) {
    SaveValues values;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        if (HasFlag(keys, key)) values.emplace_back(key, Engine::Preferences().GetString(StoredKey(key)));
    }
    return values;
}

void LocalSaveService::SaveKeySync(GameStateOption key, std::string value) {
    Engine::Preferences().SetString(StoredKey(key), std::move(value));
}

void LocalSaveService::SaveKeysSync(SaveValues values) {
    for (auto& [key, text] : values) SaveKeySync(key, std::move(text).value_or(""));
}

void LocalSaveService::ResetSync() {
    for (const GameStateOption key : GameStateOptionHelper::Values) Engine::Preferences().DeleteKey(StoredKey(key));
}

} // namespace Velmora::Games::Tidelorn::Core
