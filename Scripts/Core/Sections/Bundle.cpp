#include "Scripts/Core/Sections/Bundle.h"

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

void Bundle::Describe(Engine::Fields<Bundle>& fields) {
    fields.Add("m_Id", &Bundle::m_Id);
    fields.Add("m_UnlockTime", &Bundle::m_UnlockTime);
    fields.Add("m_BuyTime", &Bundle::m_BuyTime);
    fields.Add("m_LastClaimTime", &Bundle::m_LastClaimTime);
    fields.Add("m_ClaimedDelayed", &Bundle::m_ClaimedDelayed);
}

void Bundle::Reclaim() {
    m_LastClaimTime = TLTime::Now();
    SetClaimedDelayed(Engine::SaturatingAdd(m_ClaimedDelayed, 1));
}

} // namespace Velmora::Games::Tidelorn::Core
