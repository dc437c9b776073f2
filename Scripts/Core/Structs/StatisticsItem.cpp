/*
 * Names the stored fields of the statistics records and fills in what comes from the running game:
 * a snapshot takes its time on construction, a new record its player's name.
 */
#include "Scripts/Core/Structs/StatisticsItem.h"

#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

StatisticsHistoryItem::StatisticsHistoryItem() : Timestamp(TLTime::Timespan()) {}

void StatisticsHistoryItem::Describe(Engine::Fields<StatisticsHistoryItem>& fields) {
    // The strings are the stored keys, apart from the member names: a member can be renamed
    // freely, but a changed string no longer matches saved data.
    fields.Add("m_timestamp", &StatisticsHistoryItem::Timestamp);
    fields.Add("m_numberOfResets", &StatisticsHistoryItem::NumberOfResets);
    fields.Add("m_numberOfPayedResets", &StatisticsHistoryItem::NumberOfPayedResets);
    fields.Add("m_currency", &StatisticsHistoryItem::Currency);
    fields.Add("m_energy", &StatisticsHistoryItem::Energy);
    fields.Add("m_permacoin", &StatisticsHistoryItem::Permacoin);
    fields.Add("m_seasoncoin", &StatisticsHistoryItem::Seasoncoin);
    fields.Add("m_size", &StatisticsHistoryItem::Size);
}

void StatisticsUser::Describe(Engine::Fields<StatisticsUser>& fields) { fields.Add("m_name", &StatisticsUser::Name); }

void StatisticsItem::Describe(Engine::Fields<StatisticsItem>& fields) {
    fields.Add("m_user", &StatisticsItem::User);
    fields.Add("m_history", &StatisticsItem::History);
}

StatisticsItem StatisticsItem::Default() {
    // The settings are asked only once the game state is initialized. An empty name also falls
    // back to "Default".
    const bool hasName = GameState::IsInitialized() && !GameState::Settings().Username().empty();
    return hasName ? StatisticsItem(GameState::Settings().Username()) : StatisticsItem();
}

} // namespace Velmora::Games::Tidelorn::Core
