#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "Scripts/Core/Services/Save/SaveValues.h"

namespace Velmora::Games::Tidelorn::Core {

/// The dated files that keep a game which a load is about to replace, and the way back from them.
class SaveBackups {
public:
    /// Throws if the file cannot be written, and then the game must not be replaced.
    static void Keep(std::string_view name, const SaveValues& game);

    /// Has the next load take the game in this file, whatever the device and the cloud hold. The file is only read.
    /// Throws a message for the player, which names the file, if it holds no game that can be read.
    static void RestoreOnNextLoad(const std::filesystem::path& file);
    static std::optional<SaveValues> TakeGameToRestore() { return std::exchange(s_gameToRestore, std::nullopt); }

private:
    static inline std::optional<SaveValues> s_gameToRestore;
};

} // namespace Velmora::Games::Tidelorn::Core
