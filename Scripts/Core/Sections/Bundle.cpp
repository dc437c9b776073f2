/*
 * Works out until when an offered bundle can be bought, and records the claims of its daily
 * rewards. The static data and the event are passed in by the caller; the record itself holds only
 * times and a count.
 */
#include "Scripts/Core/Sections/Bundle.h"

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/BundleDefinition.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

void Bundle::Describe(Engine::Fields<Bundle>& fields) {
    fields.Add("m_Id", &Bundle::m_Id);
    fields.Add("m_UnlockTime", &Bundle::m_UnlockTime);
    fields.Add("m_BuyTime", &Bundle::m_BuyTime);
    fields.Add("m_LastClaimTime", &Bundle::m_LastClaimTime);
    fields.Add("m_ClaimedDelayed", &Bundle::m_ClaimedDelayed);
}

// A timeout of 2 days ends the offer 172800 seconds after the unlock time. An event bundle falls
// back to this when the event's key is None.
Engine::DateTime Bundle::GetDeadline(const BundleData& data, const EventData& event) const {
    if (data.IsEventRelated() && event.Key() != EventName::None) return event.EndTime();
    return UnlockTime() + Engine::FromSeconds(data.Timeout() * Engine::TotalSeconds(std::chrono::days(1)));
}

// The deadline itself still counts as in time.
bool Bundle::IsBuyable(const BundleData& data, const EventData& event) const {
    return m_UnlockTime.IsSet() && !IsBaught() && GetDeadline(data, event) >= TLTime::Now();
}

void Bundle::Reclaim() {
    // Assigned directly, without a save: the forced save in the setter below then carries the time
    // and the count together.
    m_LastClaimTime = TLTime::Now();
    SetClaimedDelayed(Engine::SaturatingAdd(m_ClaimedDelayed, 1));
}

} // namespace Velmora::Games::Tidelorn::Core
