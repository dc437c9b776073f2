#pragma once

#include "Scripts/Game/UI/Content/Content.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The achievement screen, whose template holds the open and the claimed list as tabs.
class AchievementContent final : public Content {
public:
    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::Achievement; }
};

} // namespace Velmora::Games::Tidelorn::Game::UI
