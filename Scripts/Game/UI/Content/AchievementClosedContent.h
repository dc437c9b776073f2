/*
 * Narrows the shared achievement list to claimed entries by overriding its test, while building,
 * sorting and removing rows stay in the base class.
 */
#pragma once

#include "Scripts/Game/UI/Content/AchievementContentBase.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// The achievements that have been claimed.
class AchievementClosedContent final : public AchievementContentBase {
public:
    Core::ContentName Name() const override { return Core::ContentName::AchievementClosed; }
    bool IgnoreHidden() const override { return true; }
    bool IsActive(const AchievementEntry& entry) const override;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
