/*
 * Pairs the members of an achievement, and of the table that holds the achievements, with their
 * names for Engine::Fields, and turns the parent's id, kept as text, into a number when it is
 * asked for.
 */
#include "Scripts/Core/Definitions/AchievementDefinition.h"

#include "Engine/Core/Strings.h"

namespace Velmora::Games::Tidelorn::Core {

void AchievementData::Describe(Engine::Fields<AchievementData>& fields) {
    fields.Add("m_Id", &AchievementData::m_Id);
    fields.Add("m_KeyPlaystore", &AchievementData::m_KeyPlaystore);
    fields.Add("m_KeyGamecenter", &AchievementData::m_KeyGamecenter);
    fields.Add("m_ParentId", &AchievementData::m_ParentId);
    fields.Add("m_Xp", &AchievementData::m_Xp);
    fields.Add("m_IsIncremental", &AchievementData::m_IsIncremental);
    fields.Add("m_Name", &AchievementData::m_Name);
    fields.Add("m_Description", &AchievementData::m_Description);
    fields.Add("m_Conditions", &AchievementData::m_Conditions);
    fields.Add("m_Rewards", &AchievementData::m_Rewards);
}

// The text is trimmed and parsed on each call: " 12 " gives 12, and text that yields no number
// gives -1, the same answer as for the first of a chain.
int AchievementData::ParentId() const { return Engine::ParseNumber<int>(Engine::Trimmed(m_ParentId)).value_or(-1); }

void AchievementDefinition::Describe(Engine::Fields<AchievementDefinition>& fields) {
    fields.Add("m_Achievements", &AchievementDefinition::m_Achievements);
}

} // namespace Velmora::Games::Tidelorn::Core
