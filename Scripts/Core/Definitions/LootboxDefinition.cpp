/*
 * Names the fields of the loot box records for the engine and finds a box by its type. A type
 * without a row yields one shared all-zero record instead of an error.
 */
#include "Scripts/Core/Definitions/LootboxDefinition.h"

#include "Scripts/Core/Definitions/Rows.h"

namespace Velmora::Games::Tidelorn::Core {

void LootboxData::Describe(Engine::Fields<LootboxData>& fields) {
    fields.Add("m_Type", &LootboxData::m_Type);
    fields.Add("m_Name", &LootboxData::m_Name);
    fields.Add("m_Rewards", &LootboxData::m_Rewards);
}

void LootboxDefinition::Describe(Engine::Fields<LootboxDefinition>& fields) {
    fields.Add("m_Lootboxes", &LootboxDefinition::m_Lootboxes);
}

const LootboxData& LootboxDefinition::operator[](LootboxType type) const {
    // The first row wins if two share a type. The all-zero record reports `Bronze` as its type,
    // since that member is 0 and `None` is -1.
    return OrZeroRow(FindRow(m_Lootboxes, type, &LootboxData::Type));
}

} // namespace Velmora::Games::Tidelorn::Core
