#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::ORM {

/// Which aquarium is in play: the main one, the prestige view or a timed event.
enum class GameMode { Default, Prestige, Event };
ENGINE_ENUM(GameMode, Default, Prestige, Event);

} // namespace Velmora::Games::Tidelorn::ORM
