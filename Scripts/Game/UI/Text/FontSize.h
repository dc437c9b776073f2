#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The interface's type sizes, in canvas units.
enum class FontSize {
    None = 0,
    Mini = 30,
    Small = 36,
    Default = 48,
    Label = 54,
    LabelLarge = 66,
    SpecialLarge = 75,
    SpecialHuge = 84,
    SpecialGigantic = 108,
};
ENGINE_ENUM(FontSize, None, Mini, Small, Default, Label, LabelLarge, SpecialLarge, SpecialHuge, SpecialGigantic);

} // namespace Velmora::Games::Tidelorn::Game::UI
