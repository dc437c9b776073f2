#include "Scripts/Game/UI/Text/FontColor.h"

#include "Scripts/Core/Helpers/ColorHelper.h"

namespace Velmora::Games::Tidelorn::Game::UI {

Engine::Color ToColor(FontColor role) {
    switch (role) {
        case FontColor::Description: return Core::ColorHelper::Themed::DescriptionFontColor();
        case FontColor::Highlight: return Core::ColorHelper::Themed::HighlightFontColor();
        case FontColor::StaticBlack: return {0, 0, 0, 1};
        default: return Core::ColorHelper::Themed::DefaultFontColor();
    }
}

} // namespace Velmora::Games::Tidelorn::Game::UI
