#pragma once

#include "Scripts/Game/UI/Content/Content.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The empty screen behind the prestige view: navigating to it is what switches the game's mode.
class PrestiegeContent final : public Content {
public:
    bool IsPrestige() const override { return true; }
    Core::ContentName Name() const override { return Core::ContentName::Prestige; }
};

} // namespace Velmora::Games::Tidelorn::Game::UI
