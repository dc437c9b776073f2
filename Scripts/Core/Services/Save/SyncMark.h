#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora::Games::Tidelorn::Core {

/// Where the device and the cloud last agreed. It tells a load whose game the mirror holds, and which of the two
/// copies has moved on since.
struct SyncMark {
    /// Nothing if this device has never met a cloud.
    static std::optional<SyncMark> Load();
    void Save() const;

    /// The mirror now holds what the cloud has not confirmed. Nothing to write if the device has no mark.
    static void NoteMirrorAhead();
    /// The cloud has confirmed everything that the mirror holds.
    static void NoteCaughtUp();

    std::string PlayerId;
    /// The cloud's, as this device last read or wrote it.
    std::int64_t LastUpdated = 0;
    /// Whether the mirror has changed since; unknown in a mark written before the device kept count.
    std::optional<bool> IsMirrorAhead;
    /// The cloud's revision of the game at that time, which a batch names so that it never writes over a game that
    /// this device has not seen. Empty if the cloud gave none.
    std::string Revision;
};

} // namespace Velmora::Games::Tidelorn::Core
