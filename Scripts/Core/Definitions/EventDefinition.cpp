/*
 * Names the fields of events and season passes, finds an event by its key, and moves stored event
 * dates to the current year so that an event can come round again.
 */
#include "Scripts/Core/Definitions/EventDefinition.h"

#include "Engine/Time/Clock.h"
#include "Scripts/Core/Definitions/Rows.h"

namespace Velmora::Games::Tidelorn::Core {

void SeasonPassDataItem::Describe(Engine::Fields<SeasonPassDataItem>& fields) {
    fields.Add("m_Rewards", &SeasonPassDataItem::m_Rewards);
    fields.Add("m_IsBronze", &SeasonPassDataItem::m_IsBronze);
    fields.Add("m_IsSilver", &SeasonPassDataItem::m_IsSilver);
    fields.Add("m_IsGold", &SeasonPassDataItem::m_IsGold);
}

void EventData::Describe(Engine::Fields<EventData>& fields) {
    fields.Add("m_Key", &EventData::m_Key);
    fields.Add("m_Name", &EventData::m_Name);
    fields.Add("m_Icon", &EventData::m_Icon);
    fields.Add("m_Tint", &EventData::m_Tint);
    fields.Add("m_StartTime", &EventData::m_StartTime);
    fields.Add("m_EndTime", &EventData::m_EndTime);
    fields.Add("m_SeasonPass", &EventData::m_SeasonPass);
}

Engine::DateTime EventData::StartTime() const { return GetRepeatingDateTime(m_StartTime, {}); }

// The tolerance is the event's own length. For an event of 16 days, an end up to 16 days in the
// past is still kept as it is.
Engine::DateTime EventData::EndTime() const {
    const Engine::DateTime start = m_StartTime;
    const Engine::DateTime end = m_EndTime;
    return GetRepeatingDateTime(end, end - start);
}

// A date from earliest to 365 days after it stands as stored. Any other keeps its day and month
// but takes the present year: a date five years back gets AddYears(5), one two years ahead
// AddYears(-2), and one from earlier this year AddYears(0), which leaves it unchanged.
Engine::DateTime EventData::GetRepeatingDateTime(Engine::DateTime date, Engine::TimeSpan tollerance) {
    const Engine::DateTime now = Engine::Clock::GameNow();
    const Engine::DateTime earliest = now - tollerance;
    if (earliest <= date && date <= earliest + std::chrono::days(365)) return date;
    return date.AddYears(now.Year() - date.Year());
}

void EventDefinition::Describe(Engine::Fields<EventDefinition>& fields) {
    fields.Add("m_Events", &EventDefinition::m_Events);
}

// An event that is not in the table gives an all-zero record, not an error.
const EventData& EventDefinition::operator[](EventName key) const {
    return OrZeroRow(FindRow(m_Events, key, &EventData::Key));
}

} // namespace Velmora::Games::Tidelorn::Core
