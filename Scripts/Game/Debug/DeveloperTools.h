#pragma once

#include <map>

#include "Engine/Developer/DeveloperPanel.h"

namespace Velmora::Games::Tidelorn::Game {

/// The developer panel with this game's pages: its saved state, mock mode, the overlays and the test behaviours.
/// It exists only behind `--developer`.
class DeveloperTools final : public Engine::Owner {
public:
    DeveloperTools();

private:
    std::vector<Engine::Property> Tools();
    /// A switch that puts a template into the scene, and takes it out again.
    Engine::Property Presence(const char* label, const std::string& name);
    static Engine::Task<> SwitchMockMode(bool isMocked);

    Engine::DeveloperPanel m_panel;
    std::map<std::string, Engine::Ref<Engine::Object>> m_present;
};

} // namespace Velmora::Games::Tidelorn::Game
