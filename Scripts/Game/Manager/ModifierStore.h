#pragma once

#include <map>

#include "Engine/Async/Task.h"
#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Core/Enums/GameStateOption.h"
#include "Scripts/Core/Structs/Modifier.h"
#include "Scripts/Game/Manager/Manager.h"
#include "Scripts/ORM/Framework.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Game {

/// The bonuses in force: boosts, permanent multipliers, DNA, upgrades, bundles and the VIP level, combined. Events have
/// a set of their own, without DNA and upgrades. A bonus that runs out stays until something else causes a recount.
class ModifierStore final : public Manager<ModifierStore> {
public:
    using Modifier = Core::Modifier;

    /// Names one of the two sets, by a game mode or by a ladder of creatures.
    struct Scope {
        Scope(ORM::GameMode mode) : IsEvent(mode == ORM::GameMode::Event) {}
        Scope(Core::EventName event) : IsEvent(event != Core::EventName::None) {}

        bool IsEvent;
    };

    static inline Signal<> OnModifiersUpdated;

    Modifier GetBaseMultiplier(Scope scope) const { return SetOf(scope)[Type::BaseMultiplier]; }
    /// These two include the base multiplier.
    Modifier GetEnergyFeedMultiplier(Scope scope) const { return SetOf(scope)[Type::EnergyFeedMultiplier]; }
    Modifier GetEnergyAFKMultiplier(Scope scope) const { return SetOf(scope)[Type::EnergyAFKMultiplier]; }
    Modifier GetUpgradeCostPrice(Scope scope) const { return SetOf(scope)[Type::UpgradeCostPrice]; }
    Modifier GetRandomClickableRate(Scope scope) const { return SetOf(scope)[Type::RandomClickableRate]; }

    Modifier DefaultBaseMultiplier() const { return m_default[Type::BaseMultiplier]; }
    Modifier DefaultEnergyFeedMultiplier() const { return m_default[Type::EnergyFeedMultiplier]; }
    Modifier DefaultEnergyAFKMultiplier() const { return m_default[Type::EnergyAFKMultiplier]; }
    Modifier DefaultUpgradeCostPrice() const { return m_default[Type::UpgradeCostPrice]; }
    Modifier DefaultRandomClickableRate() const { return m_default[Type::RandomClickableRate]; }

    Modifier EventBaseMultiplier() const { return m_event[Type::BaseMultiplier]; }
    Modifier EventEnergyFeedMultiplier() const { return m_event[Type::EnergyFeedMultiplier]; }
    Modifier EventEnergyAFKMultiplier() const { return m_event[Type::EnergyAFKMultiplier]; }
    Modifier EventUpgradeCostPrice() const { return m_event[Type::UpgradeCostPrice]; }
    Modifier EventRandomClickableRate() const { return m_event[Type::RandomClickableRate]; }

    /// The rest apply in every mode.
    Modifier ShopPrice() const { return m_default[Type::ShopPrice]; }
    Modifier ResetBuyPrice() const { return m_default[Type::ResetBuyPrice]; }
    Modifier ResetMultiplier() const { return m_default[Type::ResetMultiplier]; }

    bool IsLoginRewardFree() const { return m_default[Type::IsLoginRewardFree].BoolValue(); }
    bool IsSmallBoostFree() const { return m_default[Type::IsSmallBoostFree].BoolValue(); }
    bool IsSmallTimeSkipFree() const { return m_default[Type::IsSmallTimeSkipFree].BoolValue(); }
    bool IsRandomClickableFree() const { return m_default[Type::IsRandomClickableFree].BoolValue(); }
    bool IsBronceChestFree() const { return m_default[Type::IsBronceChestFree].BoolValue(); }
    bool IsSilverChestFree() const { return m_default[Type::IsSilverChestFree].BoolValue(); }
    bool IsGoldChestFree() const { return m_default[Type::IsGoldChestFree].BoolValue(); }

    Engine::Task<> UpdateModifiers();
    Engine::Task<> UpdateBaseModifiers();
    Engine::Task<> UpdateEventModifiers();

private:
    using Type = ORM::ModifierType;

    /// One combined modifier of each type, zero until something grants one.
    class Set {
    public:
        Modifier operator[](Type type) const;
        void Add(const Modifier& modifier);
        /// Makes an untouched multiplier 1, and folds the base multiplier into those for feeding and absence.
        void Finish();

    private:
        std::map<Type, Modifier> m_modifiers;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Initialize(); }

    Engine::Task<> Initialize();
    void OnGameStateUpdated(const Core::GameStateOption& sections);
    void OnSeasoncoinChange() { UpdateModifiers(); }
    /// What counts in both sets.
    Engine::Task<Set> GatherSharedModifiers();
    const Set& SetOf(Scope scope) const { return scope.IsEvent ? m_event : m_default; }

    Set m_default;
    Set m_event;
};

} // namespace Velmora::Games::Tidelorn::Game
