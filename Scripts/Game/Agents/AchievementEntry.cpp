/*
 * Takes one achievement from locked to claimed. The saved record is the state: none means locked,
 * one means unlocked, and its flag means claimed. Update fetches the record and, while there is
 * none, evaluates the conditions, which either creates it or stores new progress. Claim grants the
 * rewards and sets the flag, while the links to parent and children affect only what is hidden.
 */
#include "Scripts/Game/Agents/AchievementEntry.h"

#include <cmath>

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Agents/AchievementAgent.h"
#include "Scripts/Game/Helpers/Loot.h"
#include "Scripts/Game/Manager/APIManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using ORM::GameMode;

AchievementEntry::AchievementEntry(AchievementAgent& agent, AchievementData data)
    : m_agent(&agent), m_achievementData(std::move(data)) {
    CollapseRewards();
}

std::shared_ptr<Achievement> AchievementEntry::FindSaved() const {
    return m_agent ? m_agent->FindSaved(Id()) : FindById(GameState::Achievements(), Id());
}

const std::vector<Reward>& AchievementEntry::Rewards() const { return RewardsIn(GameManager::CurrentMode()); }

const std::vector<Reward>& AchievementEntry::RewardsIn(GameMode gameMode) const {
    return gameMode == GameMode::Event ? m_eventRewards : m_defaultRewards;
}

void AchievementEntry::CollapseRewards() {
    m_defaultRewards = Loot::Collapse(Data().Rewards(), GameMode::Default);
    m_eventRewards = Loot::Collapse(Data().Rewards(), GameMode::Event);
}

// Lower comes first. With id 5, a claimed entry gives 5, an unlocked one 1005 and one without
// progress 10005; a locked one at 3 of 4 gives 3000 - 750 = 2250. HasProgress requires a maximum
// above 1, so the division never meets zero, and the clamp keeps the cast within the range of int.
int AchievementEntry::Order() const {
    if (IsClaimed()) return Id();
    if (IsUnlocked()) return Id() + 1000;
    if (!HasProgress()) return Id() + 10000;
    const float order = 3000 - 1000 * static_cast<float>(m_progress) / static_cast<float>(m_progressMax);
    return static_cast<int>(std::clamp(order, -1e9f, 1e9f));
}

bool AchievementEntry::Claim(GameMode gameMode) {
    // Fetched again so that the checks below see the save as it is now, not as it was at the last
    // update.
    m_achievement = FindSaved();
    const std::vector<Reward> rewards = RewardsIn(gameMode);
    // The grant comes last in the test, so nothing is paid to a locked or claimed entry. The flag
    // is set only after it succeeds, so a failed grant can be tried again.
    if (!IsUnlocked() || IsClaimed() || !Loot::ClaimWithRollback(rewards, gameMode)) return false;

    m_achievement->SetIsClaimed(true);
    OnClaimed.Invoke(this, rewards);
    if (m_agent) m_agent->OnClaimed.Invoke(this, rewards);
    return true;
}

void AchievementEntry::CheckConditions() {
    if (!IsUnlocked()) Update(false);
}

void AchievementEntry::Update(bool ignoreUpdates) {
    m_achievement = FindSaved();
    if (IsUnlocked()) return;

    const Condition::Result result = ConditionExtensions::Evaluate(Data().Conditions());
    if (result.IsConditionMet) {
        // A maximum of zero becomes 1, because TakeProgress divides by it.
        UnlockAchievement();
    } else if (!TakeProgress(result.Progress, result.ProgressMax == 0 ? 1 : result.ProgressMax)) {
        return;
    }
    if (!ignoreUpdates) OnChange.Invoke();
}

bool AchievementEntry::TakeProgress(int progress, int progressMax) {
    if (progress == m_progress && progressMax == m_progressMax) return false;
    const float percent = static_cast<float>(progress) / static_cast<float>(progressMax) * 100;
    // The first evaluation is reported, later ones only if the percentage moved by more than one
    // point since the previous evaluation: from 10 to 12 of 400 is half a point and stays silent,
    // from 10 to 20 is 2.5 and is sent.
    const bool isWorthReporting = m_progressMax == NOT_EVALUATED || std::abs(percent - m_percentProgress) > 1;

    m_progress = progress;
    m_progressMax = progressMax;
    m_percentProgress = percent;
    if (isWorthReporting && APIManager::IsInitializedStatic()) {
        APIManager::Instance()->RequestAchievementUpdate(Data(), percent);
    }
    return true;
}

void AchievementEntry::UnlockAchievement() {
    m_progress = m_progressMax;
    // Set before the record is added, so whatever runs during Add already finds this entry
    // unlocked.
    m_achievement = std::make_shared<Achievement>(Id());
    GameState::Achievements().Add(m_achievement);
    // Shares are worth what the player has at this moment.
    CollapseRewards();
    if (APIManager::IsInitializedStatic()) APIManager::Instance()->UnlockAchievement(Data());

    OnUnlock.Invoke();
    if (m_agent) m_agent->OnUnlock.Invoke(this, shared_from_this());
}

void AchievementEntry::CheckIfChildIsHidden() {
    const auto isClaimed = [](const Engine::Ref<AchievementEntry>& entry) { return entry->IsClaimed(); };
    // In a chain A, B, C with only A claimed, A and B show and C is hidden. Claiming B then hides
    // A, which has a claimed child, and reveals C.
    const bool isHidden = IsClaimed() ? std::ranges::any_of(m_children, isClaimed) : m_parent && !isClaimed(m_parent);
    if (std::exchange(m_isHidden, isHidden) != isHidden) OnChange.Invoke();
}

void AchievementEntry::SetParent(AchievementEntry& parent) {
    m_parent = &parent;
    CheckIfChildIsHidden();
}

void AchievementEntry::AddChild(AchievementEntry& child) {
    m_children.emplace_back(&child);
    CheckIfChildIsHidden();
}

} // namespace Velmora::Games::Tidelorn::Game
