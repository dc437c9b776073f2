#pragma once

#include "Scripts/Core/Services/Save/SaveValues.h"

namespace Velmora::Games::Tidelorn::Core {

/// The saved sections in the device's preference store, read and written at once.
class LocalSaveService {
public:
    /// Empty if the store has no such key.
    static std::string LoadKeySync(GameStateOption key);
    static SaveValues LoadKeysSync(GameStateOption keys);

    static void SaveKeySync(GameStateOption key, std::string value);
    static void SaveKeysSync(SaveValues values);
    static void ResetSync();
};

} // namespace Velmora::Games::Tidelorn::Core
