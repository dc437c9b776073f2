#include "Scripts/Core/Sections/Resources.h"

#include "Scripts/Core/Static/GameState.h"

namespace Velmora::Games::Tidelorn::Core {

void Resources::Describe(Engine::Fields<Resources>& fields) {
    fields.Add("m_Currency", &Resources::m_Currency);
    fields.Add("m_Energy", &Resources::m_Energy);
    fields.Add("m_EventEnergy", &Resources::m_EventEnergy);
    fields.Add("m_Permacoin", &Resources::m_Permacoin);
    fields.Add("m_Seasoncoin", &Resources::m_Seasoncoin);
}

void Resources::WriteToGameState() { GameState::Install(*this); }

void Resources::UpdateAll(int currency, Numbers::HugeNumber energy, Numbers::HugeNumber eventEnergy,
                          Numbers::HugeNumber permacoin, Numbers::HugeNumber seasoncoin) {
    m_Currency = currency;
    m_Energy = energy;
    m_EventEnergy = eventEnergy;
    m_Permacoin = permacoin;
    m_Seasoncoin = seasoncoin;
    Save();
}

void Resources::SetSilent(Numbers::HugeNumber& field, Numbers::HugeNumber value) {
    field = value;
    GameState::NoteSilentChange(OPTION);
}

} // namespace Velmora::Games::Tidelorn::Core
