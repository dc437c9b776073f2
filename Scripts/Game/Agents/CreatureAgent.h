#pragma once

#include <memory>
#include <optional>

#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Enums/BuyMode.h"
#include "Scripts/Game/Agents/Agent.h"
#include "Scripts/Game/Agents/CreatureEntry.h"

namespace Velmora::Games::Tidelorn::Game {

/// The economy of one ladder of creatures, the main game's or an event's. It sells the player's creature its sizes,
/// speeds and evolution, and keeps an entry for each creature left behind; those entries are the ladder's income.
class CreatureAgent final : public Agent {
public:
    using CreatureEntry = Game::CreatureEntry;

    /// Fired by a purchase in buy mode MAX, after which every entry of every agent needs a new price.
    static inline Signal<std::shared_ptr<Core::Creature>> OnRequestUpdateAllCreatures;
    /// The number of entries has changed.
    Signal<> OnCreatureListChange{true};

    explicit CreatureAgent(Core::EventName eventName, Action onAgentInit = {}, Action onAgentChange = {},
                           Action onListChange = {});

    Core::EventName EventName() const { return m_eventName; }
    void SetEventName(Core::EventName eventName);
    Core::BuyMode BuyMode() const { return m_buyMode; }
    /// Also saves it as the player's choice.
    void SetBuyMode(Core::BuyMode buyMode);

    /// By ascending id. They are replaced whenever the player's creature changes.
    const std::vector<std::shared_ptr<CreatureEntry>>& Creatures() const { return m_creatureEntries; }

    int CreatureId() const;
    int CreatureSizeLevel() const;
    int CreatureSpeedLevel() const;
    const Engine::LocalizedText& CreatureName() const { return m_activeCreatureData.Name(); }
    Engine::Sprite CreatureSprite() const { return m_activeCreatureData.Sprite(); }

    bool IsMaxSizeLevel() const;
    bool IsMaxSpeedLevel() const;
    bool IsEvolutionAvailable() const {
        return IsMaxSizeLevel() && IsMaxSpeedLevel() && !m_isLastCreature && !m_isEvolving;
    }
    bool IsLastCretaure() const { return m_isLastCreature; }
    bool IsEvolving() const { return m_isEvolving; }

    Numbers::Resource SizeUpgradeCost() const { return IsMaxSizeLevel() ? Numbers::Resource() : m_sizeUpgradeCost; }
    Numbers::Resource SpeedUpgradeCost() const { return IsMaxSpeedLevel() ? Numbers::Resource() : m_speedUpgradeCost; }
    Numbers::Resource EvolutionCost() const { return m_evolutionCost; }
    bool CanAffordSizeUpgrade() const { return m_canAfford.SizeUpgrade; }
    bool CanAffordSpeedUpgrade() const { return m_canAfford.SpeedUpgrade; }
    bool CanAffordEvolution() const { return m_canAfford.Evolution; }

    /// What flows in continuously. The totals add the creatures that pay once a cycle, at their average rate.
    Numbers::Resource EnergyPerSecond() const { return m_energyPerSecond; }
    Numbers::Resource EnergyPerSecondTotal() const { return m_energyPerSecondTotal; }
    Numbers::Resource AfkEnergyPerSecond() const { return m_afkEnergyPerSecond; }
    Numbers::Resource AfkEnergyPerSecondTotal() const { return m_afkEnergyPerSecondTotal; }

    /// These return false, and change nothing, if the purchase is not possible.
    bool LevelUpSize();
    bool LevelUpSpeed();
    bool Evolve();

    Engine::Task<> Update(bool ignoreUpdates);
    void CheckIfCanAfford(bool ignoreUpdates);
    /// A price or a level has changed without a check of what the player can afford.
    void ForgetAffordableRange() {
        m_affordable.reset();
        ++m_affordableForgotten;
    }
    void UpdateAllCreatures();
    void UpdateCreatureList(bool ignoreUpdates);
    void UpdateTotalAfkEarnings(bool ignoreUpdates);

private:
    struct Affordable {
        bool SizeUpgrade = false;
        bool SpeedUpgrade = false;
        bool Evolution = false;

        bool operator==(const Affordable&) const = default;
    };

    /// The energies for which every answer of the last check holds: from the dearest price it could pay to below
    /// the cheapest it could not. Balances that change every frame cross a price only now and then.
    class AffordableRange {
    public:
        /// Known only for numbers in normal form, which compare as their values do.
        AffordableRange(Numbers::HugeNumber energy, unsigned creatureRevision);

        void Add(Numbers::HugeNumber price);
        bool Contains(Numbers::HugeNumber energy) const;

    private:
        bool m_isKnown = false;
        Numbers::HugeNumber m_energy;
        unsigned m_creatureRevision = 0;
        std::optional<Numbers::HugeNumber> m_floor;
        std::optional<Numbers::HugeNumber> m_ceiling;
    };

    Engine::Task<> Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateActiveCreature();
    void RecalculateIncome();
    void OnEnergyChange();
    bool Pay(Numbers::Resource cost) const;

    Core::EventName m_eventName;
    Core::BuyMode m_buyMode = Core::BuyMode::X1;
    std::shared_ptr<const Core::CreatureDefinition> m_creatureDefinition;
    std::shared_ptr<Core::Creature> m_activeCreature;
    Core::CreatureData m_activeCreatureData;
    bool m_isLastCreature = false;
    bool m_isEvolving = false;

    std::vector<std::shared_ptr<CreatureEntry>> m_creatureEntries;
    /// The one for which the entries were built. A record, not an id, since a load replaces the records.
    std::shared_ptr<Core::Creature> m_lastActiveCreature;

    Numbers::Resource m_sizeUpgradeCost;
    Numbers::Resource m_speedUpgradeCost;
    Numbers::Resource m_evolutionCost;
    Affordable m_canAfford;
    std::optional<AffordableRange> m_affordable;
    unsigned m_affordableForgotten = 0;

    Numbers::Resource m_energyPerSecond;
    Numbers::Resource m_energyPerSecondTotal;
    Numbers::Resource m_afkEnergyPerSecond;
    Numbers::Resource m_afkEnergyPerSecondTotal;
};

} // namespace Velmora::Games::Tidelorn::Game
