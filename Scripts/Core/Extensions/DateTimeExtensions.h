#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// A countdown in the largest units that matter: "59s", "1h 5min", "3d", "4w".
std::string ToUIString(Engine::TimeSpan span);

/// The countdown to this time.
std::string GetDifferenceAsString(Engine::DateTime time);

} // namespace Velmora::Games::Tidelorn::Core
