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
    if (HasUnseenProgress(other)) Keep(other);
    return chosen;
}

void SaveCopies::Keep(Source source) const {
    if (HoldsGame(From(source))) SaveBackups::Keep(NameOf(source), From(source));
}

SaveCopies::Source SaveCopies::Choose() const {
    const std::int64_t local = LastUpdated(Mirror);
    const std::int64_t cloud = LastUpdated(Service);
    if (IsServiceEmpty() || IsMirrorOfAnotherPlayer() || !IsLaterBeyondMargin(local, cloud)) return Source::Service;

    Engine::Log::Info("[GameState] Local Save is newer than Cloud Save: {} > {} + {} seconds", local, cloud,
                      MARGIN_SECONDS);
    return Source::Mirror;
}

bool SaveCopies::HasUnseenProgress(Source source) const {
    if (IsServiceEmpty() || IsMirrorOfAnotherPlayer()) return true;
    if (!Mark) return false;

    const bool hasCloudMovedOn = LastUpdated(Service) != Mark->LastUpdated;
    if (source == Source::Service) return hasCloudMovedOn;

    // Another device that was left running may have saved an earlier game over this one's.
    if (hasCloudMovedOn && LifetimeEnergy(Mirror) > LifetimeEnergy(Service)) return true;
    // A mirror that is older than the mark was played on after the clock had been put back.
    const std::int64_t local = LastUpdated(Mirror);
    return IsLaterBeyondMargin(local, Mark->LastUpdated) || IsLaterBeyondMargin(Mark->LastUpdated, local);
}

} // namespace Velmora::Games::Tidelorn::Core
