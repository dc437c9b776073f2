/*
 * Keeps the mark in the preference store, where the player key alone decides whether there is one:
 * without it a load returns nothing and the two notes write nothing.
 */
#include "Scripts/Core/Services/Save/SyncMark.h"

#include "Engine/Storage/PreferenceStore.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

constexpr std::string_view PLAYER_KEY = "SyncedPlayer";
constexpr std::string_view TIME_KEY = "SyncedAt";
constexpr std::string_view AHEAD_KEY = "UnsyncedChanges";
constexpr std::string_view REVISION_KEY = "SyncedRevision";

// Runs at every staged save, so it writes only on a change. A missing flag equals neither 0 nor 1,
// so the first call after that stores one.
void SetAhead(bool isAhead) {
    Engine::PreferenceStore& preferences = Engine::Preferences();
    if (!preferences.HasKey(PLAYER_KEY) || preferences.GetInt(AHEAD_KEY) == std::optional<std::int64_t>(isAhead)) {
        return;
    }
    preferences.SetInt(AHEAD_KEY, isAhead);
}

} // namespace

std::optional<SyncMark> SyncMark::Load() {
    Engine::PreferenceStore& preferences = Engine::Preferences();
    const auto playerId = preferences.GetString(PLAYER_KEY);
    if (!playerId) return std::nullopt;
    // A missing flag stays unknown, not false, so that `SaveCopies` compares save times instead of
    // taking the mirror as unchanged.
    const std::optional<std::int64_t> ahead = preferences.GetInt(AHEAD_KEY);
    return SyncMark{*playerId, preferences.GetInt(TIME_KEY).value_or(0),
                    ahead ? std::optional<bool>(*ahead != 0) : std::nullopt,
                    preferences.GetString(REVISION_KEY).value_or("")};
}

void SyncMark::Save() const {
    Engine::PreferenceStore& preferences = Engine::Preferences();
    preferences.SetString(PLAYER_KEY, PlayerId);
    preferences.SetInt(TIME_KEY, LastUpdated);
    // An unknown state leaves a flag that is already stored as it was.
    if (IsMirrorAhead) preferences.SetInt(AHEAD_KEY, *IsMirrorAhead);
    preferences.SetString(REVISION_KEY, Revision);
}

void SyncMark::NoteMirrorAhead() { SetAhead(true); }

void SyncMark::NoteCaughtUp() { SetAhead(false); }

} // namespace Velmora::Games::Tidelorn::Core
