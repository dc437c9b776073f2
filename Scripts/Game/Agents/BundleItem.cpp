/*
 * Joins a saved bundle record to its table row, and handles both the purchase and the delayed
 * rewards that follow it. The deadline and the rewards are worked out on construction; Buy pays
 * those rewards, while Reclaim works them out again first. Both pay through GiveReward and finish
 * in Announce, which ends with the agent replacing its items.
 */
#include "Scripts/Game/Agents/BundleItem.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/Game/Helpers/Loot.h"
#include "Scripts/Game/Manager/EventManager.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

namespace {

/// Later days share the text of this one.
constexpr int LAST_NAMED_DAY = 7;

} // namespace

BundleItem::BundleItem(BundleAgent& agent, std::shared_ptr<Core::Bundle> bundle, BundleData data)
    : m_bundleAgent(&agent),
      m_bundle(std::move(bundle)),
      m_bundleData(std::move(data)),
      m_deadline(m_bundle->GetDeadline(m_bundleData, EventManager::Instance()->CurrentEvent())),
      m_rewards(CalculateRewards()) {}

std::string BundleItem::RemainingTime() const {
    // A deadline that has passed counts as zero, so the text never turns negative.
    const std::int64_t seconds = std::max<std::int64_t>((m_deadline - Time::Now()) / std::chrono::seconds(1), 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// The number of claimed steps is also the index of the next one. Null means that no step is left,
// or that there were none.
const RewardDelayData* BundleItem::NextStep() const {
    const auto claimed = static_cast<std::size_t>(m_bundle->ClaimedDelayed());
    return claimed < m_bundleData.RewardsDelayed().size() ? &m_bundleData.RewardsDelayed()[claimed] : nullptr;
}

bool BundleItem::IsReclaimable() const {
    const RewardDelayData* step = NextStep();
    if (!step || !m_bundle->IsBaught()) return false;

    // Delay days count from the purchase, so the wait is the difference between neighbours: steps
    // on days 1 and 3 give gaps of 1 and 2.
    const int gapDays = step->DelayDate() - (m_bundle->ClaimedDelayed() > 0 ? std::prev(step)->DelayDate() : 0);
    const bool hasClaimed = m_bundle->LastClaimTime() != Engine::DateTime();
    const Engine::DateTime since = hasClaimed ? m_bundle->LastClaimTime() : m_bundle->BuyTime();
    // The added hour makes a step due an hour early: a gap of one day is met after 23 hours, a gap
    // of two after 47.
    return (static_cast<float>(Engine::TotalHours(Time::Now() - since)) + 1) / 24 >= static_cast<float>(gapDays);
}

Engine::LocalizedText BundleItem::ReclaimDescription() const {
    if (!NextStep()) return Description();
    return {"UI",
            fmt::format(BundleAgent::TRANSLATION_BUNDLE_DAY, std::min(m_bundle->ClaimedDelayed() + 1, LAST_NAMED_DAY))};
}

std::vector<Reward> BundleItem::CalculateRewards() const {
    if (IsReclaimable()) return Loot::Collapse(NextStep()->Rewards(), GameManager::CurrentMode());
    std::vector<Reward> rewards = Loot::Collapse(m_bundleData.Rewards(), GameManager::CurrentMode());
    for (const Modifier& modifier : m_bundleData.Modifiers()) rewards.emplace_back(modifier, 100);
    return rewards;
}

bool BundleItem::GiveReward(bool ignoreStatistics) {
    if (!Loot::ClaimWithRollback(m_rewards, GameManager::CurrentMode())) return false;
    m_bundle->SetBuyTime(Time::Now());
    if (!ignoreStatistics) GameState::Stats().CountBundle();
    return true;
}

bool BundleItem::Buy(Engine::Action success) {
    // A failure runs no callback and fires no signal; the caller learns of it only from the
    // result.
    if (m_bundle->IsBaught() || !GiveReward(false)) return false;
    Announce(success, OnBuySuccess);
    return true;
}

void BundleItem::Reclaim(Engine::Action success, Engine::Action failure) {
    if (!IsReclaimable()) return;
    // The stored rewards may date from before the step was due. An item made 20 hours into a
    // one-day gap still holds the rewards of the purchase.
    m_rewards = CalculateRewards();
    if (!GiveReward(true)) return Announce(failure, OnReclaimFailure);
    // Reached only once the rewards are paid, so a failed grant leaves the step to be claimed
    // later.
    m_bundle->Reclaim();
    Announce(success, OnReclaimSuccess);
}

// The item must be owned by a shared_ptr, as those made by the agent are, or shared_from_this
// throws.
void BundleItem::Announce(const Engine::Action& callback, const Signal<EventArgs>& signal) {
    // The agent's update drops this item, and any observer may.
    const auto self = shared_from_this();
    callback();
    signal.Invoke(this, {});
    if (m_bundleAgent) m_bundleAgent->Update(false);
}

} // namespace Velmora::Games::Tidelorn::Game
