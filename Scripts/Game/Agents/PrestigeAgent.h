#pragma once

#include <memory>

#include "Scripts/Game/Agents/Agent.h"
#include "Scripts/Game/Agents/PrestigeItem.h"

namespace Velmora::Games::Tidelorn::Game {

/// The ascend: the player gives up creatures and energy for permacoin, or pays premium currency to keep them. Its items
/// are the permanent upgrades that permacoin buys.
class PrestigeAgent final : public Agent {
public:
    using PrestigeItem = Game::PrestigeItem;

    static constexpr float RESET_REWARD_OFFSET = 12.0f;
    static constexpr float RESET_REWARD_EXPONENT = 2.4f;
    static constexpr int RESET_MIN_LEVEL = 10;

    /// The main game has been reset. A paid ascend does not fire it.
    static inline Signal<> OnReset;

    explicit PrestigeAgent(Action onAgentInit = {}, Action onAgentChange = {});

    /// What a creature whose size has that exponent is worth in permacoin, before any multiplier.
    static Numbers::HugeNumber BaseReward(int creatureId, int sizeExponent);

    const std::vector<std::shared_ptr<PrestigeItem>>& PrestigeItems() const { return m_prestigeItems; }
    Numbers::HugeNumber ResetReward() const { return m_resetReward; }
    /// The price of a paid ascend, in premium currency.
    Numbers::HugeNumber ResetCost() const { return m_resetCost; }
    bool CanAffordReset() const { return m_canAffordReset; }
    bool IsUnlocked() const;

    /// These return false, and change nothing, if the ascend is not possible or would pay nothing.
    bool Reset();
    bool ResetPayed();

    void Update(bool ignoreUpdates);
    Numbers::HugeNumber CalculateResetReward() const;
    Numbers::HugeNumber CalculateResetCost() const;
    /// True if the answer has changed.
    bool CheckIfCanAfford(bool ignoreUpdates);

private:
    Engine::Task<> Init() override;
    void OnEnable() override;

    bool CheckItems();
    void Refresh();
    static void CountReset(bool payed);

    std::shared_ptr<const Core::UpgradeDefinition> m_upgradeDefinition;
    std::vector<std::shared_ptr<PrestigeItem>> m_prestigeItems;
    Numbers::HugeNumber m_resetReward;
    Numbers::HugeNumber m_resetCost;
    bool m_canAffordReset = false;
};

} // namespace Velmora::Games::Tidelorn::Game
