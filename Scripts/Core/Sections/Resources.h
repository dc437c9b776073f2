/*
 * Holds the player's balances, with the setters sorted by how soon a change must be saved.
 * Currency forces its save, the other four wait for the next batch, and their silent setters only
 * note the change. Values read from a save pass through ClampBalances.
 */
#pragma once

#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Numbers/HugeNumber.h"

namespace Velmora::Games::Tidelorn::Core {

/// The player's five balances. A saved one below zero reads as zero.
class Resources final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Resources;

    static void Describe(Engine::Fields<Resources>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    int Currency() const { return m_Currency; }
    // Forced because this balance is too precious to wait for the batch, unlike the amounts below.
    void SetCurrency(int value) { SetForced(m_Currency, value); }
    Numbers::HugeNumber Energy() const { return m_Energy; }
    void SetEnergy(Numbers::HugeNumber value) { Set(m_Energy, value); }
    Numbers::HugeNumber EventEnergy() const { return m_EventEnergy; }
    void SetEventEnergy(Numbers::HugeNumber value) { Set(m_EventEnergy, value); }
    Numbers::HugeNumber Permacoin() const { return m_Permacoin; }
    void SetPermacoin(Numbers::HugeNumber value) { Set(m_Permacoin, value); }
    Numbers::HugeNumber Seasoncoin() const { return m_Seasoncoin; }
    void SetSeasoncoin(Numbers::HugeNumber value) { Set(m_Seasoncoin, value); }

    /// For amounts that change every frame: no save and no signal. The amount travels with the next save.
    void SetEnergySilent(Numbers::HugeNumber value) { SetSilent(m_Energy, value); }
    // Suits repeated small updates: the getter returns the new amount at once, while observers
    // hear nothing of it.
    void SetEventEnergySilent(Numbers::HugeNumber value) { SetSilent(m_EventEnergy, value); }
    void SetPermacoinSilent(Numbers::HugeNumber value) { SetSilent(m_Permacoin, value); }
    void SetSeasoncoinSilent(Numbers::HugeNumber value) { SetSilent(m_Seasoncoin, value); }

    // Replaces all five balances, so a caller that changes one must pass the current values of the
    // rest.
    void UpdateAll(int currency, Numbers::HugeNumber energy, Numbers::HugeNumber eventEnergy,
                   Numbers::HugeNumber permacoin, Numbers::HugeNumber seasoncoin);

private:
    // Belongs to reading, where Describe registers it. The setters do not call it and store the
    // value they are given.
    void ClampBalances();
    // Static because it needs just the field and the section's option. The field must be a member
    // of the section, since the note covers no other.
    static void SetSilent(Numbers::HugeNumber& field, Numbers::HugeNumber value);

    // A plain int with an int's range, while the other balances use HugeNumber for amounts that
    // can outgrow it.
    int m_Currency = 0;
    Numbers::HugeNumber m_Energy;
    Numbers::HugeNumber m_EventEnergy;
    Numbers::HugeNumber m_Permacoin;
    Numbers::HugeNumber m_Seasoncoin;
};

} // namespace Velmora::Games::Tidelorn::Core
