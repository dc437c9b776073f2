/*
 * Resolves the theme from the saved settings and blends colours towards black or white.
 */
#include "Scripts/Core/Helpers/ColorHelper.h"

#include "Engine/Math/Vec2.h"
#include "Scripts/Core/Sections/Settings.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

bool ColorHelper::Themed::IsDark() {
    // The order matters: the settings are read only once the game state is initialized.
    return !GameState::IsInitialized() || GameState::Settings().Theme() == Theme::Dark;
}

Engine::Color ColorHelper::Darken(Color color, float amount) { return Engine::Lerp(color, Black(), amount); }

Engine::Color ColorHelper::Lighten(Color color, float amount) { return Engine::Lerp(color, White(), amount); }

} // namespace Velmora::Games::Tidelorn::Core
