/*
 * Registers the five balances, repairs negative ones after a read and offers two ways of writing:
 * with a save, or silently with a note to the game state. UpdateAll changes all balances under a
 * single save.
 */
#include "Scripts/Core/Sections/Resources.h"

#include "Engine/Core/Log.h"
#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void Resources::Describe(Engine::Fields<Resources>& fields) {
    fields.Add("m_Currency", &Resources::m_Currency);
    fields.Add("m_Energy", &Resources::m_Energy);
    fields.Add("m_EventEnergy", &Resources::m_EventEnergy);
    fields.Add("m_Permacoin", &Resources::m_Permacoin);
    fields.Add("m_Seasoncoin", &Resources::m_Seasoncoin);
    // Runs the repair as part of reading, before the balances are put to use.
    fields.AfterRead(&Resources::ClampBalances);
}

void Resources::WriteToGameState() { GameState::Install(*this); }

// Assigns directly instead of calling the setters, which would ask for five saves, one of them
// forced. The one save here comes last, so it sees all the new values, and it waits for the batch.
void Resources::UpdateAll(int currency, Numbers::HugeNumber energy, Numbers::HugeNumber eventEnergy,
                          Numbers::HugeNumber permacoin, Numbers::HugeNumber seasoncoin) {
    m_Currency = currency;
    m_Energy = energy;
    m_EventEnergy = eventEnergy;
    m_Permacoin = permacoin;
    m_Seasoncoin = seasoncoin;
    Save();
}

void Resources::ClampBalances() {
    // Nothing could be bought from such a balance until the player had earned back the debt.
    if (m_Currency < 0) {
        // Logged before the reset, while the old value is still there to report.
        Engine::Log::Warning("[GameState] The balance m_Currency was {}, and is now 0", m_Currency);
        m_Currency = 0;
    }
    // Pairs each name with a pointer to its member, so that the loop changes the balance itself
    // and not a copy. Currency is handled apart because it is an int.
    const std::pair<std::string_view, Numbers::HugeNumber*> amounts[] = {{"m_Energy", &m_Energy},
                                                                         {"m_EventEnergy", &m_EventEnergy},
                                                                         {"m_Permacoin", &m_Permacoin},
                                                                         {"m_Seasoncoin", &m_Seasoncoin}};
    for (const auto& [name, amount] : amounts) {
        // Zero and positive amounts stay as they were read.
        if (!amount->IsNegative()) continue;
        Engine::Log::Warning("[GameState] The balance {} was {}, and is now 0", name, amount->ToString());
        *amount = {};
    }
}

// Replaces the save of Set with a note under this section's option, so that the change is not lost
// from the next save.
void Resources::SetSilent(Numbers::HugeNumber& field, Numbers::HugeNumber value) {
    field = value;
    GameState::NoteSilentChange(OPTION);
}

} // namespace Velmora::Games::Tidelorn::Core
