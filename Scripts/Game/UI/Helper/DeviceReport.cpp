#include "Scripts/Game/UI/Helper/DeviceReport.h"

#include "Engine/Host/BuildInfo.h"
#include "Engine/Host/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Game::UI {

std::string DeviceReport::Describe(bool withBuild) {
    using Engine::BuildInfo;
    const Core::Settings* settings = Core::GameState::IsInitialized() ? &Core::GameState::Settings() : nullptr;
    std::string report;
    const auto add = [&](std::string_view label, const auto& value) {
        report += fmt::format("{}: {}\n", label, value);
    };

    add("VERSION", BuildInfo::Version());
    if (withBuild) add("BUILD", BuildInfo::Id());
    // The engine is the game's own, and shares its version.
    add("ENGINE", BuildInfo::Version());
    add("PLATFORM", BuildInfo::PlatformName());
    if (settings) {
        add("LANGUAGE",
            fmt::format("{} ({})", Engine::NameOf(settings->LanguageCode()), Engine::Localization::SystemLanguage()));
        add("USERNAME", settings->Username());
        add("PLAYERID", settings->PlayerId());
    }
    add("FPS", 1 / Time::DeltaTime());
    add("RESOLUTION", fmt::format("{}x{}", Engine::Screen::Width(), Engine::Screen::Height()));
    if (settings) add("ENERGYSAVING", settings->IsEnergySavingMode() ? "True" : "False");
    add("TIME", Time::Timespan());
    return report;
}

} // namespace Velmora::Games::Tidelorn::Game::UI
