#pragma once

#include <vector>

#include "Scripts/Core/Structs/Modifier.h"

namespace Velmora::Games::Tidelorn::Core {

/// One level of a permanent upgrade: its price in permacoin, and its whole effect (not the step from the level before).
struct UpgradeTable {
    UpgradeTable() = default;
    UpgradeTable(int level, Numbers::HugeNumber cost, float value)
        : m_Level(level), m_cost(cost), m_HugeNumberValue(value), m_Value(value) {}
    UpgradeTable(int level, Numbers::HugeNumber cost, Numbers::HugeNumber value)
        : m_Level(level), m_cost(cost), m_HugeNumberValue(value), m_Value(value.ToFloat()) {}

    static void Describe(Engine::Fields<UpgradeTable>& fields);

    int Level() const { return m_Level; }
    Numbers::HugeNumber Cost() const { return m_cost; }
    Numbers::HugeNumber HugeNumberValue() const { return m_HugeNumberValue; }
    float FloatValue() const { return m_Value; }

private:
    int m_Level = 0;
    Numbers::HugeNumber m_cost;
    Numbers::HugeNumber m_HugeNumberValue;
    float m_Value = 0;
};

/// A permanent upgrade, kept through every ascend.
struct UpgradeData {
    static void Describe(Engine::Fields<UpgradeData>& fields);

    int Id() const { return m_Id; }
    const Engine::LocalizedText& Name() const { return m_Name; }
    const Engine::LocalizedText& Description() const { return m_Description; }
    ORM::ModifierType ModifierType() const { return m_ModifierType; }
    const std::vector<Core::UpgradeTable>& UpgradeTable() const { return m_UpgradeTable; }

    /// An all-zero modifier for a level outside the table.
    Modifier GetModifier(int level) const;

private:
    int m_Id = 0;
    Engine::LocalizedText m_Name;
    Engine::LocalizedText m_Description;
    ORM::ModifierType m_ModifierType{};
    std::vector<Core::UpgradeTable> m_UpgradeTable;
};

/// The permanent upgrades, and the prices of ascending without a reset.
class UpgradeDefinition {
public:
    static void Describe(Engine::Fields<UpgradeDefinition>& fields);

    const std::vector<Core::UpgradeData>& UpgradeData() const { return m_UpgradeData; }
    /// In premium currency, by the number of paid resets so far.
    const std::vector<int>& UpgradeCosts() const { return m_UpgradeCosts; }

    /// Null for an id that no upgrade has.
    const Core::UpgradeData* Find(int id) const;
    /// An all-zero record for an id that no upgrade has.
    const Core::UpgradeData& operator[](int id) const;

private:
    std::vector<Core::UpgradeData> m_UpgradeData;
    std::vector<int> m_UpgradeCosts;
};

} // namespace Velmora::Games::Tidelorn::Core
