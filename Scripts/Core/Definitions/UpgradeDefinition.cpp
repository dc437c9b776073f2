/*
 * Names the fields of the upgrade records for the engine, finds an upgrade by its id and turns one
 * of its levels into a modifier. Both lookups run the same search and differ only in what they
 * return for an unknown id.
 */
#include "Scripts/Core/Definitions/UpgradeDefinition.h"

#include "Engine/Data/Fields.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/ORM/ModifierTypeExtensions.h"

namespace Velmora::Games::Tidelorn::Core {

void UpgradeTable::Describe(Engine::Fields<UpgradeTable>& fields) {
    fields.Add("m_Level", &UpgradeTable::m_Level);
    fields.Add("m_cost", &UpgradeTable::m_cost);
    fields.Add("m_HugeNumberValue", &UpgradeTable::m_HugeNumberValue);
    fields.Add("m_Value", &UpgradeTable::m_Value);
}

void UpgradeData::Describe(Engine::Fields<UpgradeData>& fields) {
    fields.Add("m_Id", &UpgradeData::m_Id);
    fields.Add("m_Name", &UpgradeData::m_Name);
    fields.Add("m_Description", &UpgradeData::m_Description);
    fields.Add("m_ModifierType", &UpgradeData::m_ModifierType);
    fields.Add("m_UpgradeTable", &UpgradeData::m_UpgradeTable);
}

Modifier UpgradeData::GetModifier(int level) const {
    // `ClampedRow` alone would fall back to the nearest row: in a table of 3 rows, level 5 would
    // get the effect of row 2 instead of an empty modifier.
    if (level < 0 || level >= std::ssize(m_UpgradeTable)) return {};

    const auto& row = ClampedRow(m_UpgradeTable, level);
    // A row holds its effect in both number forms, and the type of the modifier decides which one
    // is passed on.
    if (ORM::GetvalueType(m_ModifierType) == ORM::ModifierValueType::HugeNumber) {
        return {m_ModifierType, row.HugeNumberValue()};
    }
    return {m_ModifierType, row.FloatValue()};
}

void UpgradeDefinition::Describe(Engine::Fields<UpgradeDefinition>& fields) {
    fields.Add("m_UpgradeData", &UpgradeDefinition::m_UpgradeData);
    fields.Add("m_UpgradeCosts", &UpgradeDefinition::m_UpgradeCosts);
}

const UpgradeData* UpgradeDefinition::Find(int id) const { return FindRow(m_UpgradeData, id, &Core::UpgradeData::Id); }

// The record for an unknown id has an empty table, so its `GetModifier` gives an empty modifier
// for every level.
const UpgradeData& UpgradeDefinition::operator[](int id) const { return OrZeroRow(Find(id)); }

} // namespace Velmora::Games::Tidelorn::Core
