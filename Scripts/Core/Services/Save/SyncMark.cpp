#include "Scripts/Core/Services/Save/SyncMark.h"

#include "Engine/Storage/PreferenceStore.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

constexpr std::string_view PLAYER_KEY = "SyncedPlayer";
constexpr std::string_view TIME_KEY = "SyncedAt";

} // namespace

std::optional<SyncMark> SyncMark::Load() {
    const auto playerId = Engine::Preferences().GetString(PLAYER_KEY);
    if (!playerId) return std::nullopt;
    return SyncMark{*playerId, Engine::Preferences().GetInt(TIME_KEY).value_or(0)};
}

void SyncMark::Save() const {
    Engine::Preferences().SetString(PLAYER_KEY, PlayerId);
    Engine::Preferences().SetInt(TIME_KEY, LastUpdated);
}

} // namespace Velmora::Games::Tidelorn::Core
