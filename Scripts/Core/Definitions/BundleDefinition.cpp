/*
 * Names the fields of the shop's bundles and answers the questions that need more than a stored
 * value: whether a bundle hangs on an event, which modifiers still hold for a purchase, and which
 * bundle has a given id.
 */
#include "Scripts/Core/Definitions/BundleDefinition.h"

#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/TLTime.h"

namespace Velmora::Games::Tidelorn::Core {

void RewardDelayData::Describe(Engine::Fields<RewardDelayData>& fields) {
    fields.Add("m_DelayDate", &RewardDelayData::m_DelayDate);
    fields.Add("m_Rewards", &RewardDelayData::m_Rewards);
}

void BundleData::Describe(Engine::Fields<BundleData>& fields) {
    fields.Add("m_Id", &BundleData::m_Id);
    fields.Add("m_Name", &BundleData::m_Name);
    fields.Add("m_UnlockText", &BundleData::m_UnlockText);
    fields.Add("m_BundleTimeout", &BundleData::m_BundleTimeout);
    fields.Add("m_Conditions", &BundleData::m_Conditions);
    fields.Add("m_Modifiers", &BundleData::m_Modifiers);
    fields.Add("m_ModifierDuration", &BundleData::m_ModifierDuration);
    fields.Add("m_Rewards", &BundleData::m_Rewards);
    fields.Add("m_RewardsDelayed", &BundleData::m_RewardsDelayed);
    fields.Add("m_IsAdvertRemoval", &BundleData::m_IsAdvertRemoval);
}

// Built once, on the first call. The id must be set here, since a default BundleData has id 0 and
// IsEmpty() would be false for it.
const BundleData& BundleData::Empty() {
    static const BundleData empty = [] {
        BundleData data;
        data.m_Id = EMPTY_ID;
        return data;
    }();
    return empty;
}

bool BundleData::IsEventRelated() const {
    return FindRow(m_Conditions, ConditionType::Event_Name, &Condition::Type) != nullptr;
}

// The limit itself still counts: with a duration of 3, the modifiers hold up to and including 3
// days after buyTime, and the list is empty from then on. The result is a copy, so a caller who
// keeps it must ask again to notice the end.
std::vector<Modifier> BundleData::GetModifiers(Engine::DateTime buyTime) const {
    const bool lastsForEver = m_ModifierDuration == 0 || m_ModifierDuration == -1;
    if (!lastsForEver && TLTime::Now() - buyTime > std::chrono::days(m_ModifierDuration)) return {};
    return m_Modifiers;
}

void BundleDefinition::Describe(Engine::Fields<BundleDefinition>& fields) {
    fields.Add("m_Bundles", &BundleDefinition::m_Bundles);
}

const BundleData* BundleDefinition::Find(int id) const { return FindRow(m_Bundles, id, &BundleData::Id); }

} // namespace Velmora::Games::Tidelorn::Core
