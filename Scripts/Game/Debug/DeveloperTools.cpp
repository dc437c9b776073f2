/*
 * Fills the developer panel with two pages: the rows that Tools builds, and the game state page
 * that DebugGameState supplies. The toggles pair a getter with a setter, so they show the live
 * value and not a copy. Rows made by Presence share m_present, which remembers what each one has
 * put into the scene.
 */
#include "Scripts/Game/Debug/DeveloperTools.h"

#include "Engine/Render/DebugLines.h"
#include "Scripts/Core/Debug/DebugGameState.h"
#include "Scripts/Core/Debug/DebugText.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/ModalManager.h"
#include "Scripts/Game/UI/Modals/BugreportModal.h"

namespace Velmora::Games::Tidelorn::Game {

using Core::GameState;
using Engine::Property;

DeveloperTools::DeveloperTools() {
    m_panel.AddPage("Tools", {this, &DeveloperTools::Tools});
    m_panel.AddPage("Game state", &Core::Debugging::DebugGameState::All);
}

std::vector<Property> DeveloperTools::Tools() {
    Property speedUp{"Speed-up", Property::Kind::Text, [] { return std::to_string(Time::SimulationScale()); }};
    // The scale can be edited only in mock mode, and that is decided here, as the rows are built.
    if (GameState::IsMocked()) {
        speedUp.Set = [](const std::string& text) { Time::SetSimulationScale(Core::Debugging::FromText<int>(text)); };
    }
    return {
        Property::Toggle("Mock mode", &GameState::IsMocked, &SwitchMockMode),
        speedUp,
        Property::Toggle(
            "Gizmos", [] { return Engine::DebugLines::IsShown; },
            [](bool isShown) { Engine::DebugLines::IsShown = isShown; }),
        Presence("Status overlay", "Debug/Status"),
        Presence("Spacing grid", "Debug/Spacing"),
        Presence("Guide lines", "Debug/Guides"),
        Presence("Test behaviours", "Debug/Tests"),
        Presence("Slideshow", "Minigame/Slideshow"),
        Property::Button("Bug report",
                         [] { ModalManager::Instance()->ShowBugreportModal(UI::BugreportModal::GetStacktrace(0)); }),
    };
}

Property DeveloperTools::Presence(const char* label, const std::string& name) {
    // Indexing adds an empty entry on first use. A std::map never moves its entries, so both
    // lambdas can hold this reference while the entry exists.
    Engine::Ref<Engine::Object>& object = m_present[name];
    return Property::Toggle(
        label, [&object] { return bool(object); },
        [&object, name](bool isPresent) {
            // The old object goes first, so switching on twice still leaves one copy.
            if (object) object->Destroy();
            object = isPresent ? &Engine::Template(name).Instantiate() : nullptr;
        });
}

/// The managers hold what they worked out from the other game, so they start afresh.
Engine::Task<> DeveloperTools::SwitchMockMode(bool isMocked) {
    if (!GameState::IsInitialized()) co_return;
    // Saved before the flag changes, so that it is the state being left that is written.
    co_await GameState::Save(Core::GameStateOption::All, true, true);
    GameState::SetIsMocked(isMocked);
    Engine::Scene::Reload();
}

} // namespace Velmora::Games::Tidelorn::Game
