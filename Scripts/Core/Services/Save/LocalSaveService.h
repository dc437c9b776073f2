#pragma once

#include <functional>

#include "Scripts/Core/Services/Save/SaveValues.h"

namespace Velmora::Games::Tidelorn::Core {

/// The saved sections in the device's preference store, read and written at once.
class LocalSaveService {
public:
    /// Empty if the store has no such key.
    static std::string LoadKeySync(GameStateOption key);
    static SaveValues LoadKeysSync(GameStateOption keys);

    static void SaveKeySync(GameStateOption key, std::string value);
    /// Marks the section changed, and has its text written by `produce` only when the store needs it. The first call
    /// for a key leaves `produce` with the store for good, for the player's game and mock mode's alike.
    static void SaveKeyLater(GameStateOption key, const std::function<void(std::string& text)>& produce);
    static void SaveKeysSync(SaveValues values);
    static void ResetSync();
};

} // namespace Velmora::Games::Tidelorn::Core
