#include "Scripts/Core/Services/Save/SaveCopies.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Core/Sections/Stats.h"
#include "Scripts/Core/Services/Save/SaveBackups.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

bool IsLaterBeyondMargin(std::int64_t time, std::int64_t than) {
    return than <= std::numeric_limits<std::int64_t>::max() - SaveCopies::MARGIN_SECONDS &&
           time > than + SaveCopies::MARGIN_SECONDS;
}

/// Zero if the statistics cannot be read.
Numbers::HugeNumber LifetimeEnergy(const SaveValues& values) {
    try {
        return Engine::FromJson<Stats>(TextOf(values, GameStateOption::Stats)).TotalEnergy();
    } catch (const std::exception&) {
        return {};
    }
}

/// The same sections with the same texts, whenever either was saved.
bool IsSameGame(const SaveValues& one, const SaveValues& other) {
    return std::ranges::all_of(GameStateOptionHelper::Values, [&](GameStateOption key) {
        return key == GameStateOption::LastUpdated || TextOf(one, key) == TextOf(other, key);
    });
}

std::string_view NameOf(SaveCopies::Source source) { return source == SaveCopies::Source::Service ? "Cloud" : "Local"; }

} // namespace

bool SaveCopies::HoldsGame(const SaveValues& values) {
    return std::ranges::any_of(values, [](const auto& entry) {
        return entry.first != GameStateOption::LastUpdated && entry.second && !entry.second->empty();
    });
}

std::int64_t SaveCopies::LastUpdated(const SaveValues& values) {
    return Engine::ParseNumber<std::int64_t>(TextOf(values, GameStateOption::LastUpdated)).value_or(0);
}

Engine::DateTime SaveCopies::SavedAt(const SaveValues& values) {
    constexpr std::int64_t TICKS_PER_SECOND = Engine::TimeSpan::period::den;
    constexpr std::int64_t LATEST = Engine::DateTime::MAX_TICKS / TICKS_PER_SECOND;
    return Engine::DateTime(std::clamp<std::int64_t>(LastUpdated(values), 0, LATEST) * TICKS_PER_SECOND);
}

SaveCopies::Source SaveCopies::Read(const std::function<void(const SaveValues&)>& read) const {
    const Source chosen = Choose();
    const Source other = chosen == Source::Service ? Source::Mirror : Source::Service;
    try {
        read(From(chosen));
    } catch (const std::exception& error) {
        // Neither a new game nor a stranger's may replace one that might yet be repaired.
        if (!HoldsGame(From(other)) || IsMirrorOfAnotherPlayer()) throw;
        Engine::Log::Error("[GameState] The {} Save is unreadable, trying the {} Save: {}", NameOf(chosen),
                           NameOf(other), error.what());
        read(From(other));
        Keep(chosen);
        return other;
    }
    if (HasLoserUnseenProgress()) Keep(other);
    return chosen;
}

void SaveCopies::Keep(Source source) const {
    if (HoldsGame(From(source))) SaveBackups::Keep(NameOf(source), From(source));
}

void SaveCopies::KeepAllBut(const SaveValues& winner) const {
    const bool isMirrorKept = HoldsGame(Mirror) && !IsSameGame(Mirror, winner);
    if (isMirrorKept) Keep(Source::Mirror);
    if (!IsSameGame(Service, winner) && !(isMirrorKept && IsSameGame(Service, Mirror))) Keep(Source::Service);
}

SaveCopies::Source SaveCopies::Choose() const {
    if (IsMirrorOfAnotherPlayer() || !HoldsGame(Mirror)) return Source::Service;
    // What the device played while the cloud was out of reach is in the mirror alone, however short or long ago.
    if (Mark && !HasMovedOn(Source::Service) && HasMovedOn(Source::Mirror)) {
        Engine::Log::Info("[GameState] The Cloud Save is as this device left it, using the Local Save");
        return Source::Mirror;
    }
    if (Mark && !HasMovedOn(Source::Mirror)) return Source::Service;

    const std::int64_t local = LastUpdated(Mirror);
    const std::int64_t cloud = LastUpdated(Service);
    if (IsServiceEmpty() || !IsLaterBeyondMargin(local, cloud)) return Source::Service;

    Engine::Log::Info("[GameState] Local Save is newer than Cloud Save: {} > {} + {} seconds", local, cloud,
                      MARGIN_SECONDS);
    return Source::Mirror;
}

bool SaveCopies::HasMovedOn(Source source) const {
    if (source == Source::Mirror && Mark->IsMirrorAhead) return *Mark->IsMirrorAhead;
    // Two devices may save within one second, which their times cannot tell apart.
    if (source == Source::Service && !ServiceRevision.empty() && !Mark->Revision.empty()) {
        return ServiceRevision != Mark->Revision;
    }
    return LastUpdated(From(source)) != Mark->LastUpdated;
}

bool SaveCopies::HasLoserUnseenProgress() const {
    if (IsSameGame(Mirror, Service)) return false;
    if (IsServiceEmpty() || IsMirrorOfAnotherPlayer() || !Mark) return true;
    const bool hasCloudMovedOn = HasMovedOn(Source::Service);
    if (hasCloudMovedOn && HasMovedOn(Source::Mirror)) return true;
    // Where only one copy has changed since the two last agreed, the other holds nothing that it lacks, unless
    // another device that was left running has saved an earlier game over this one's.
    return hasCloudMovedOn && LifetimeEnergy(Mirror) > LifetimeEnergy(Service);
}

} // namespace Velmora::Games::Tidelorn::Core
