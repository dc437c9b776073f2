#include "Scripts/Core/Services/Save/SaveCopies.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"

namespace Velmora::Games::Tidelorn::Core {
namespace {

std::int64_t LastUpdated(const SaveValues& values) {
    return Engine::ParseNumber<std::int64_t>(TextOf(values, GameStateOption::LastUpdated)).value_or(0);
}

bool HoldsGame(const SaveValues& values) {
    return std::ranges::any_of(values, [](const auto& entry) {
        return entry.first != GameStateOption::LastUpdated && entry.second && !entry.second->empty();
    });
}

std::string_view NameOf(SaveCopies::Source source) { return source == SaveCopies::Source::Service ? "Cloud" : "Local"; }

} // namespace

SaveCopies::Source SaveCopies::Choose() const {
    if (!FindEntry(Service, GameStateOption::LastUpdated)) return Source::Service;
    const std::int64_t local = LastUpdated(Mirror);
    const std::int64_t cloud = LastUpdated(Service);
    if (cloud > std::numeric_limits<std::int64_t>::max() - MARGIN_SECONDS || local <= cloud + MARGIN_SECONDS)
        return Source::Service;
    Engine::Log::Info("[GameState] Local Save is newer than Cloud Save: {} > {} + {} seconds", local, cloud,
                      MARGIN_SECONDS);
    return Source::Mirror;
}

SaveCopies::Source SaveCopies::Read(const std::function<void(const SaveValues&)>& read) const {
    const Source chosen = Choose();
    const Source other = chosen == Source::Service ? Source::Mirror : Source::Service;
    try {
        read(From(chosen));
        return chosen;
    } catch (const std::exception& error) {
        // An empty copy reads well enough, but a new game must never replace one that might yet be repaired.
        if (!HoldsGame(From(other))) throw;
        Engine::Log::Error("[GameState] The {} Save is unreadable, trying the {} Save: {}", NameOf(chosen),
                           NameOf(other), error.what());
    }
    read(From(other));
    return other;
}

bool SaveCopies::WouldWipeMirror() const {
    return !FindEntry(Service, GameStateOption::LastUpdated) && HoldsGame(Mirror);
}

} // namespace Velmora::Games::Tidelorn::Core
