/*
 * Maps each section to a key in the preference store and picks the key by the current mode, so
 * that the mock game and the player's game lie side by side. Reads, writes and deletions all find
 * their key through StoredKey.
 */
#include "Scripts/Core/Services/Save/LocalSaveService.h"

#include <array>
#include <bit>

#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

constexpr std::string_view MOCK_PREFIX = "Mock";

/// Made once, so that saving a section every frame builds no names.
const std::string& StoredKey(GameStateOption key, bool isMocked) {
    using Names = std::array<std::string, GameStateOptionHelper::Values.size()>;
    static const std::array<Names, 2> s_names = [] {
        std::array<Names, 2> names;
        for (std::size_t bit = 0; bit < GameStateOptionHelper::Values.size(); ++bit) {
            names[0][bit] = Engine::NameOf(GameStateOptionHelper::Values[bit]);
            names[1][bit] = std::string(MOCK_PREFIX).append(names[0][bit]);
        }
        return names;
    }();
    // The flag's bit number serves as its place in Values, so the two orders must agree: a flag of
    // value 4 gives 2, the third name. Pass one flag at a time; of several, only the lowest
    // counts.
    const auto bit = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(key)));
    return s_names.at(isMocked ? 1 : 0).at(bit);
}

const std::string& StoredKey(GameStateOption key) { return StoredKey(key, GameState::IsMocked()); }

} // namespace

std::string LocalSaveService::LoadKeySync(GameStateOption key) {
    return Engine::Preferences().GetString(StoredKey(key)).value_or("");
}

SaveValues LocalSaveService::LoadKeysSync(GameStateOption keys) {
    SaveValues values;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        // A key that the store lacks still gets an entry, with no text in it.
        if (HasFlag(keys, key)) values.emplace_back(key, Engine::Preferences().GetString(StoredKey(key)));
    }
    return values;
}

void LocalSaveService::SaveKeySync(GameStateOption key, std::string value) {
    Engine::Preferences().SetString(StoredKey(key), std::move(value));
}

void LocalSaveService::SaveKeyLater(GameStateOption key, const std::function<void(std::string& text)>& produce) {
    static GameStateOption s_produced = GameStateOption::None;
    if (!HasFlag(s_produced, key)) {
        // Both names are registered at once, because the mode can change later, while s_produced
        // keeps this branch from running again for the key.
        for (const bool isMocked : {false, true}) Engine::Preferences().SetProducer(StoredKey(key, isMocked), produce);
        s_produced |= key;
    }
    Engine::Preferences().MarkChanged(StoredKey(key));
}

void LocalSaveService::SaveKeysSync(SaveValues values) {
    // Missing text is stored as an empty string, so a later load no longer tells the two apart.
    for (auto& [key, text] : values) SaveKeySync(key, std::move(text).value_or(""));
}

void LocalSaveService::ResetSync() {
    // Only the keys of the current mode are deleted.
    for (const GameStateOption key : GameStateOptionHelper::Values) Engine::Preferences().DeleteKey(StoredKey(key));
}

} // namespace Velmora::Games::Tidelorn::Core
