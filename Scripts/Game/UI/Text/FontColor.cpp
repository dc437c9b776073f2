/*
 * Turns a text's role into a colour. StaticBlack and Warning are constants, the same in every
 * theme; the other roles are looked up on each call, so callers must ask again after the theme
 * changes.
 */
#include "Scripts/Game/UI/Text/FontColor.h"

#include "Scripts/Core/Helpers/ColorHelper.h"

namespace Velmora::Games::Tidelorn::Game::UI {

Engine::Color ToColor(FontColor role) {
    switch (role) {
        case FontColor::Description: return Core::ColorHelper::Themed::DescriptionFontColor();
        case FontColor::Highlight: return Core::ColorHelper::Themed::HighlightFontColor();
        case FontColor::StaticBlack: return {0, 0, 0, 1};
        case FontColor::Warning: return {1.0f, 0.74f, 0.76f, 1.0f};
        default: return Core::ColorHelper::Themed::DefaultFontColor();
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
