#pragma once

#include "Engine/Developer/Property.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core::Debugging {

/// Shows the saved game in the developer panel. An edit goes through the section's own setter, so it is saved and
/// announced like any change of the game's. Before the load everything reads empty and takes no edit.
class DebugGameState final : public SuperBehaviour, public Engine::IHasProperties {
public:
    std::vector<Engine::Property> Properties() override { return All(); }
    static std::vector<Engine::Property> All();
};

} // namespace Velmora::Games::Tidelorn::Core::Debugging
