#pragma once

#include <memory>
#include <vector>

#include "Scripts/Core/Definitions/AchievementDefinition.h"
#include "Scripts/Core/Sections/Achievement.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class AchievementAgent;

/// One achievement: locked until its conditions hold, then unlocked, then claimed. Of a chain only one member is in
/// sight in each list: the next one to earn, or the last one earned.
class AchievementEntry : public Engine::Owner, public std::enable_shared_from_this<AchievementEntry> {
public:
    Signal<> OnChange{true};
    Signal<> OnUnlock{true};
    Signal<std::vector<Core::Reward>> OnClaimed{true};

    AchievementEntry(AchievementAgent& agent, Core::AchievementData data);

    const Core::AchievementData& Data() const { return m_achievementData; }
    int Id() const { return Data().Id(); }
    int ParentId() const { return Data().ParentId(); }
    const Engine::LocalizedText& Name() const { return Data().Name(); }
    const Engine::LocalizedText& Description() const { return Data().Description(); }
    /// Those of the current game mode.
    const std::vector<Core::Reward>& Rewards() const;
    const std::vector<Core::Reward>& DefaultRewards() const { return m_defaultRewards; }
    const std::vector<Core::Reward>& EventRewards() const { return m_eventRewards; }

    bool IsUnlocked() const { return m_achievement != nullptr; }
    bool IsClaimed() const { return m_achievement && m_achievement->IsClaimed(); }
    bool IsHidden() const { return m_isHidden; }
    /// Both are -1 if the achievement has not been locked during this run.
    int Progress() const { return m_progress; }
    int ProgressMax() const { return m_progressMax; }
    float PercentProgress() const { return m_percentProgress; }
    bool HasProgress() const { return m_progress != NOT_EVALUATED && m_progressMax > 1; }
    /// Lists sort by this: the claimed, the unlocked, those with progress (the nearest first), then the rest.
    int Order() const;

    /// False, with nothing granted, if it is locked or claimed, or its rewards cannot all be granted.
    bool Claim(ORM::GameMode gameMode);

    /// Evaluates the conditions of a locked achievement, and unlocks it if they hold.
    void Update(bool ignoreUpdates);
    void CheckConditions();
    void CheckIfChildIsHidden();
    void SetParent(AchievementEntry& parent);
    void AddChild(AchievementEntry& child);

private:
    static constexpr int NOT_EVALUATED = -1;

    std::shared_ptr<Core::Achievement> FindSaved() const;
    const std::vector<Core::Reward>& RewardsIn(ORM::GameMode gameMode) const;
    void CollapseRewards();
    void UnlockAchievement();
    /// Whether it differs from the last.
    bool TakeProgress(int progress, int progressMax);

    Engine::Ref<AchievementAgent> m_agent;
    std::shared_ptr<Core::Achievement> m_achievement;
    Core::AchievementData m_achievementData;
    std::vector<Core::Reward> m_defaultRewards;
    std::vector<Core::Reward> m_eventRewards;
    Engine::Ref<AchievementEntry> m_parent;
    std::vector<Engine::Ref<AchievementEntry>> m_children;
    int m_progress = NOT_EVALUATED;
    int m_progressMax = NOT_EVALUATED;
    float m_percentProgress = 0;
    bool m_isHidden = false;
};

} // namespace Velmora::Games::Tidelorn::Game
