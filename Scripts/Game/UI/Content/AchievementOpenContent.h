#pragma once

#include "Scripts/Game/UI/Content/AchievementContentBase.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The achievements that are still to be earned or claimed.
class AchievementOpenContent final : public AchievementContentBase {
public:
    Core::ContentName Name() const override { return Core::ContentName::AchievementOpen; }
    bool IgnoreHidden() const override { return false; }
    bool IsActive(const AchievementEntry& entry) const override;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
