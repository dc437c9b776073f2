#pragma once

#include "Scripts/Core/Definitions/EnvironmentDefinition.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Game {

/// One phase of the change from one look of the aquarium to another.
struct EnvironmentChangeArgs {
    Core::EnvironmentData DataFrom;
    Core::EnvironmentData DataTo;
    ORM::GameMode From{};
    ORM::GameMode To{};
    /// The seconds of this phase, and of the whole change.
    float Duration = 0;
    float TotalDuration = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
