#pragma once

#include "Engine/Data/EnumTable.h"
#include "Engine/Math/Color.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The role of a text, from which the theme derives its colour.
enum class FontColor { Default = 0, Description = 1, Highlight = 2, StaticBlack = 3, Warning = 4 };
ENGINE_ENUM(FontColor, Default, Description, Highlight, StaticBlack, Warning);

Engine::Color ToColor(FontColor role);

} // namespace Velmora::Games::Tidelorn::Game::UI
