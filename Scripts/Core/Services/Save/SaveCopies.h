#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Services/Save/SaveValues.h"
#include "Scripts/Core/Services/Save/SyncMark.h"

namespace Velmora::Games::Tidelorn::Core {

/// The two copies of the saved game that a load finds, and the rules that choose between them.
struct SaveCopies {
    /// The mirror is always a little ahead of the service, so it wins only by more than this.
    static constexpr std::int64_t MARGIN_SECONDS = 30;

    enum class Source { Service, Mirror };

    static bool HoldsGame(const SaveValues& values);
    /// Zero if the time is missing or is no number.
    static std::int64_t LastUpdated(const SaveValues& values);
    /// The same as a time: what the clock read when the copy was saved.
    static Engine::DateTime SavedAt(const SaveValues& values);

    /// Has `read` read the better copy. If that throws and the other copy holds a game, it reads that one instead.
    /// The copy that loses is kept in a dated file if it has progress that the other has never seen.
    Source Read(const std::function<void(const SaveValues&)>& read) const;
    /// Keeps that copy in a dated file, unless it is empty.
    void Keep(Source source) const;
    /// Keeps each copy that holds another game than `winner`, in one dated file where both hold the same.
    void KeepAllBut(const SaveValues& winner) const;

    SaveValues Service;
    /// The service's revision of its copy; empty if it gives none.
    std::string ServiceRevision;
    SaveValues Mirror;
    /// Who is signed in, and the device's mark. Both are empty unless the service is the cloud.
    std::string PlayerId;
    std::optional<SyncMark> Mark;

private:
    Source Choose() const;
    /// The copy has been saved since device and cloud last agreed. Needs the mark.
    bool HasMovedOn(Source source) const;
    /// The copy that loses holds progress that the winner has never seen.
    bool HasLoserUnseenProgress() const;
    bool IsServiceEmpty() const { return !FindEntry(Service, GameStateOption::LastUpdated); }
    bool IsMirrorOfAnotherPlayer() const { return Mark && Mark->PlayerId != PlayerId; }
    const SaveValues& From(Source source) const { return source == Source::Service ? Service : Mirror; }
};

} // namespace Velmora::Games::Tidelorn::Core
