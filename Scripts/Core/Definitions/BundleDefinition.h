#pragma once

#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Structs/Condition.h"
#include "Scripts/Core/Structs/Reward.h"

namespace Velmora::Games::Tidelorn::Core {

/// What a bundle grants some days after it was bought.
struct RewardDelayData {
    static void Describe(Engine::Fields<RewardDelayData>& fields);

    int DelayDate() const { return m_DelayDate; }
    const std::vector<Reward>& Rewards() const { return m_Rewards; }

private:
    int m_DelayDate = 0;
    std::vector<Reward> m_Rewards;
};

/// An offer of the shop: when it appears, for how long, and what it grants.
struct BundleData {
    static void Describe(Engine::Fields<BundleData>& fields);
    /// Stands for no bundle.
    static const BundleData& Empty();

    int Id() const { return m_Id; }
    const Engine::LocalizedText& Name() const { return m_Name; }
    const Engine::LocalizedText& UnlockText() const { return m_UnlockText; }
    /// The days for which it stays on offer.
    int Timeout() const { return m_BundleTimeout; }
    const std::vector<Condition>& Conditions() const { return m_Conditions; }
    const std::vector<Modifier>& Modifiers() const { return m_Modifiers; }
    /// In days; 0 and -1 mean for ever.
    int ModifierDuration() const { return m_ModifierDuration; }
    const std::vector<Reward>& Rewards() const { return m_Rewards; }
    const std::vector<RewardDelayData>& RewardsDelayed() const { return m_RewardsDelayed; }
    /// The one bundle that is always on offer, beside the current one.
    bool IsAdvertRemoval() const { return m_IsAdvertRemoval; }

    bool IsEmpty() const { return m_Id == EMPTY_ID; }
    bool IsEventRelated() const;
    /// Empty once they have run out.
    std::vector<Modifier> GetModifiers(Engine::DateTime buyTime) const;

private:
    static constexpr int EMPTY_ID = -1;

    int m_Id = 0;
    Engine::LocalizedText m_Name;
    Engine::LocalizedText m_UnlockText;
    int m_BundleTimeout = 0;
    std::vector<Condition> m_Conditions;
    std::vector<Modifier> m_Modifiers;
    int m_ModifierDuration = 0;
    std::vector<Reward> m_Rewards;
    std::vector<RewardDelayData> m_RewardsDelayed;
    bool m_IsAdvertRemoval = false;
};

/// The shop's bundles, in the order in which they are offered.
class BundleDefinition {
public:
    static void Describe(Engine::Fields<BundleDefinition>& fields);

    const std::vector<BundleData>& Bundles() const { return m_Bundles; }
    /// By position; throws outside the table.
    const BundleData& operator[](int index) const { return m_Bundles.at(static_cast<std::size_t>(index)); }
    /// Null for an id that no bundle has.
    const BundleData* Find(int id) const;

private:
    std::vector<BundleData> m_Bundles;
};

} // namespace Velmora::Games::Tidelorn::Core
