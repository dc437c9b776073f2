#pragma once

#include "Engine/Data/EnumTable.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Core {

/// The timed events. `None` stands for the main game.
enum class EventName { None, Halloween };
ENGINE_ENUM(EventName, None, Halloween);

/// Each event owns this many creature ids, starting at its own number times this.
constexpr int CREATURE_IDS_PER_EVENT = 100;

constexpr int ToEventCreatureId(EventName event, int step) {
    return step + static_cast<int>(event) * CREATURE_IDS_PER_EVENT;
}
constexpr int ToEventCreatureId(int step, EventName event) { return ToEventCreatureId(event, step); }

constexpr ORM::GameMode ToGameMode(EventName event) {
    return event == EventName::None ? ORM::GameMode::Default : ORM::GameMode::Event;
}

} // namespace Velmora::Games::Tidelorn::Core
