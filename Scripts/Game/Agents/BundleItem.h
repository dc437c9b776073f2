#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Core/Definitions/BundleDefinition.h"
#include "Scripts/Core/Sections/Bundle.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class BundleAgent;

/// A bundle that is on offer or owned: its saved record together with its row of the table.
class BundleItem : public std::enable_shared_from_this<BundleItem> {
public:
    Signal<EventArgs> OnBuySuccess{true};
    Signal<EventArgs> OnReclaimSuccess{true};
    Signal<EventArgs> OnReclaimFailure{true};

    BundleItem(BundleAgent& agent, std::shared_ptr<Core::Bundle> bundle, Core::BundleData data);

    int Id() const { return m_bundleData.Id(); }
    const Engine::LocalizedText& Name() const { return m_bundleData.Name(); }
    const Engine::LocalizedText& Description() const { return m_bundleData.UnlockText(); }
    const Core::Bundle& Bundle() const { return *m_bundle; }
    const Core::BundleData& Data() const { return m_bundleData; }
    /// The daily reward that is due, else what buying grants with a line of text for each modifier.
    const std::vector<Core::Reward>& Rewards() const { return m_rewards; }

    Engine::DateTime Deadline() const { return m_deadline; }
    /// "02:03:04", without the whole days.
    std::string RemainingTime() const;

    /// A daily reward is due. Each falls due an hour before its day is over.
    bool IsReclaimable() const;
    /// Names the next daily reward, if there is one.
    Engine::LocalizedText ReclaimDescription() const;

    /// False, with nothing granted, if the bundle is bought already or a reward cannot be granted.
    bool Buy(Engine::Action success = {});
    /// Grants the daily reward that is due now. With none due, neither callback runs.
    void Reclaim(Engine::Action success = {}, Engine::Action failure = {});

private:
    /// Null once all have been claimed.
    const Core::RewardDelayData* NextStep() const;
    std::vector<Core::Reward> CalculateRewards() const;
    bool GiveReward(bool ignoreStatistics);
    void Announce(const Engine::Action& callback, const Signal<EventArgs>& signal);

    Engine::Ref<BundleAgent> m_bundleAgent;
    std::shared_ptr<Core::Bundle> m_bundle;
    Core::BundleData m_bundleData;
    Engine::DateTime m_deadline;
    std::vector<Core::Reward> m_rewards;
};

} // namespace Velmora::Games::Tidelorn::Game
