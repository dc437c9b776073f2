#pragma once

#include "Scripts/Game/UI/Content/Content.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The leaderboard's place among the screens. It never unlocks.
class LeaderboardContent final : public Content {
public:
    bool IsPrestige() const override { return false; }
    Core::ContentName Name() const override { return Core::ContentName::Leaderboard; }
};

} // namespace Velmora::Games::Tidelorn::Game::UI
