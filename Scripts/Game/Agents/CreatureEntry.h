#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Enums/BuyMode.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Core {

class Creature;

} // namespace Velmora::Games::Tidelorn::Core

namespace Velmora::Games::Tidelorn::Game {

class CreatureAgent;

/// A creature that the player has evolved past. It goes on feeding, and sells the food levels that make it feed better.
class CreatureEntry final : public Engine::Owner {
public:
    /// Fired by a purchase, so that the creature's entries in all agents refresh.
    static inline Signal<std::shared_ptr<Core::Creature>> OnRequestUpdate;
    Signal<std::shared_ptr<Core::Creature>> OnChange{true};

    CreatureEntry(CreatureAgent& agent, std::shared_ptr<Core::Creature> creature, Core::CreatureData creatureData);
    /// From now on it follows nothing and sells nothing.
    void Dispose();

    int CreatureId() const;
    int CreatureFoodLevel() const;
    bool IsMaxFoodLevel() const;
    const Engine::LocalizedText& CreatureName() const { return m_creatureData.Name(); }
    Engine::Sprite CreatureSprite() const { return m_creatureData.Sprite(); }

    /// The seconds that one feeding takes.
    float AutoSpeed() const { return m_autoSpeed; }
    /// A feeding of more than a second is paid at its end; a faster one flows in continuously.
    bool GenerateManually() const { return m_autoSpeed > 1; }
    /// Both are the energy of one feeding.
    Numbers::Resource FoodPerEat() const { return m_foodPerSecond; }
    Numbers::Resource FoodPerSecond() const { return m_foodPerSecond; }
    Numbers::Resource EnergyPerSecond() const { return m_energyPerSecond; }
    Numbers::Resource AfkEnergyPerSecond() const { return m_afkEnergyPerSecond; }

    /// The next purchase in the agent's buy mode: its levels, its price, and what it adds to and takes off a feeding.
    int FoodBuyCount() const { return m_foodBuyCount; }
    Numbers::Resource FoodUpgradeCost() const { return m_foodUpgradeCost; }
    bool CanAffordFoodUpgrade() const { return m_canAffordFoodUpgrade; }
    Numbers::Resource FoodPerSecondIncrease() const { return m_foodPerSecondIncrease; }
    float FoodSpeedIncrease() const { return m_foodSpeedIncrease; }

    /// False, with nothing changed, if the purchase is not possible.
    bool LevelUpFood();

    void Update(bool ignoreUpdates);
    void ManualUpdate() { Update(false); }
    void BuyModeChanged(Core::BuyMode) { Update(false); }
    void CalculateFoodPerSecond();
    /// True if the answer has changed.
    bool CheckIfCanAfford(bool ignoreUpdates);

private:
    void Recalculate();
    void PriceNextPurchase();
    void UpdateIfSame(const std::shared_ptr<Core::Creature>& creature);
    void Redraw() { OnChange.Invoke(this, m_creature); }
    void NotifyChange();

    Engine::Ref<CreatureAgent> m_creatureAgent;
    std::shared_ptr<Core::Creature> m_creature;
    Core::CreatureData m_creatureData;

    float m_autoSpeed = 0;
    Numbers::Resource m_foodPerSecond;
    Numbers::Resource m_energyPerSecond;
    Numbers::Resource m_afkEnergyPerSecond;

    int m_foodBuyCount = 0;
    Numbers::Resource m_foodUpgradeCost;
    bool m_canAffordFoodUpgrade = false;
    Numbers::Resource m_foodPerSecondIncrease;
    float m_foodSpeedIncrease = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
