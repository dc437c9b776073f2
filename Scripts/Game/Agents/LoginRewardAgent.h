#pragma once

#include <memory>

#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Definitions/PriceDefinition.h"
#include "Scripts/Game/Agents/Agent.h"
#include "Scripts/Game/Args/LootEventArgs.h"

namespace Velmora::Games::Tidelorn::Game {

/// The three daily chests. Each is ready a day after it was last opened, and one is on offer at a time: bronze, then,
/// once the shop is open, silver and gold. The agent keeps no timer; call `Update` when a countdown runs out.
class LoginRewardAgent final : public Agent {
public:
    using LoginRewardEventArgs = LootEventArgs;

    /// Every `Claim` ends in exactly one of these.
    Signal<LoginRewardEventArgs> OnOpened{true};
    Signal<EventArgs> OnFailed{true};

    explicit LoginRewardAgent(Action onAgentInit = {}, Action onAgentChange = {},
                              Signal<LoginRewardEventArgs>::Observer onOpened = {},
                              Signal<EventArgs>::Observer onFailed = {});

    /// The chest on offer as of the last update, or `None`.
    Core::LootboxType CurrentLootboxType() const { return m_currentLootboxType; }
    bool IsReady() const { return m_currentLootboxType != Core::LootboxType::None; }
    /// Whether the clock has moved the offer on since the last update, as when a cooldown has run out. Nothing else
    /// tells the agent, so the screens that show it keep asking.
    bool IsOutOfDate() const { return m_currentLootboxType != GetActiveLoginBonus(); }
    const Core::LootboxData& CurrentLootboxData() const { return m_currentLootboxData; }
    const Engine::LocalizedText& CurrentLootboxName() const { return m_currentLootboxData.Name(); }
    const std::vector<Core::Reward>& CurrentLootboxRewards() const { return m_currentLootboxRewards; }
    Numbers::Resource CurrentLootboxCost() const { return {Numbers::ResourceType::Currency, m_cost}; }
    /// By a token or a perk.
    bool IsFree() const { return m_isFree; }
    bool IsAd() const { return !m_isFree && m_currentLootboxType == Core::LootboxType::Bronze; }
    bool IsPaid() const { return !IsFree() && !IsAd(); }
    bool CanAfford() const;

    /// The chest that is ready soonest, and when.
    static Core::LootboxType NextLootboxType() { return GetNextLoginBonus(); }
    static Engine::DateTime NextLoginBonusTime() { return NextTime(NextLootboxType()); }
    /// These two take `Bronze`, `Silver` or `Gold`.
    static Engine::DateTime NextTime(Core::LootboxType chest);
    static int Tokens(Core::LootboxType chest);
    static bool IsChestOnCooldown(Core::LootboxType chest);
    static Core::LootboxType GetActiveLoginBonus();
    static Core::LootboxType GetNextLoginBonus();

    /// Opens the chest on offer. It fails if the offer is no longer the one of the last update. `onAnswered` follows
    /// the signal.
    void Claim(LootAnswer onAnswered = {});
    void Update(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    bool TakePrice() const;
    void GetReward(const LootAnswer& onAnswered);
    void Fail(const LootAnswer& onAnswered);

    std::shared_ptr<const Core::LootboxDefinition> m_lootboxDefinition;
    std::shared_ptr<const Core::PriceDefinition> m_priceDefinition;
    Core::LootboxType m_currentLootboxType = Core::LootboxType::None;
    Core::LootboxData m_currentLootboxData;
    std::vector<Core::Reward> m_currentLootboxRewards;
    bool m_isFree = false;
    int m_cost = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
