/*
 * Writes a whole game to a backup before it is replaced, and takes a backup file in again for a
 * later load, once it has proved to hold a readable game.
 */
#include "Scripts/Core/Services/Save/SaveBackups.h"

#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Services/Save/SaveCopies.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void SaveBackups::Keep(std::string_view name, const SaveValues& game) {
    Engine::PreferenceStore::Changes sections;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        sections.emplace(Engine::NameOf(key), std::string(TextOf(game, key)));
    }
    // The backup itself is made in the arguments of this log call, so the call cannot be dropped
    // without losing the backup.
    Engine::Log::Warning("[GameState] The {} Save is being replaced. To go back to it, start with --restore {}", name,
                         Engine::Preferences().Backup(std::move(sections)).string());
}

void SaveBackups::RestoreOnNextLoad(const std::filesystem::path& file) {
    // A file that gives no values counts as an empty one, and below an entry that is not text
    // counts as missing.
    const auto backup = Engine::PreferenceStore::ReadFile(file).value_or(Engine::PreferenceStore::Values());
    SaveValues game;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        const auto entry = backup.find(Engine::NameOf(key));
        const auto* text = entry != backup.end() ? std::get_if<std::string>(&entry->second) : nullptr;
        game.emplace_back(key, text ? std::optional(*text) : std::nullopt);
    }
    if (!SaveCopies::HoldsGame(game)) throw Engine::ArgumentError("There is no saved game in " + file.string() + ".");
    try {
        GameState::CheckReadable(game);
    } catch (const std::exception& error) {
        throw Engine::ArgumentError(
            fmt::format("The saved game in {} cannot be read: {}", file.string(), error.what()));
    }
    // Set only after both checks, so a rejected file leaves the earlier value alone.
    s_gameToRestore = std::move(game);
}

} // namespace Velmora::Games::Tidelorn::Core
