#include "Scripts/Core/Services/Save/SaveBackups.h"

#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Services/Save/SaveCopies.h"

namespace Velmora::Games::Tidelorn::Core {

void SaveBackups::Keep(std::string_view name, const SaveValues& game) {
    Engine::PreferenceStore::Changes sections;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        sections.emplace(Engine::NameOf(key), std::string(TextOf(game, key)));
    }
    Engine::Log::Warning("[GameState] The {} Save is being replaced. To go back to it, start with --restore {}", name,
                         Engine::Preferences().Backup(std::move(sections)).string());
}

void SaveBackups::RestoreOnNextLoad(const std::filesystem::path& file) {
    Engine::PreferenceStore backup;
    if (is_regular_file(file)) backup.Open(file);

    SaveValues game;
    for (const GameStateOption key : GameStateOptionHelper::Values) {
        game.emplace_back(key, backup.GetString(Engine::NameOf(key)));
    }
    if (!SaveCopies::HoldsGame(game)) throw Engine::ArgumentError("There is no saved game in " + file.string() + ".");
    s_gameToRestore = std::move(game);
}

} // namespace Velmora::Games::Tidelorn::Core
