#pragma once

#include <vector>

#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Numbers/Resource.h"

namespace Velmora::Games::Tidelorn::ORM {

class IModel;

} // namespace Velmora::Games::Tidelorn::ORM

namespace Velmora::Games::Tidelorn::Core {

/// One size level of a creature. In all three tables the cost is that of reaching the row's level.
struct CreatureSizeTable {
    CreatureSizeTable() = default;
    CreatureSizeTable(int level, Numbers::Resource size, Numbers::Resource upgradeCost)
        : m_Level(level), m_Size(size), m_UpgradeCost(upgradeCost) {}

    static void Describe(Engine::Fields<CreatureSizeTable>& fields);

    int Level() const { return m_Level; }
    Numbers::Resource Size() const { return m_Size; }
    Numbers::Resource UpgradeCost() const { return m_UpgradeCost; }

private:
    int m_Level = 0;
    Numbers::Resource m_Size;
    Numbers::Resource m_UpgradeCost;
};

/// One speed level of a creature.
struct CreatureSpeedTable {
    CreatureSpeedTable() = default;
    CreatureSpeedTable(int level, float speed, Numbers::Resource upgradeCost)
        : m_Level(level), m_Speed(speed), m_UpgradeCost(upgradeCost) {}

    static void Describe(Engine::Fields<CreatureSpeedTable>& fields);

    int Level() const { return m_Level; }
    float Speed() const { return m_Speed; }
    Numbers::Resource UpgradeCost() const { return m_UpgradeCost; }

private:
    int m_Level = 0;
    float m_Speed = 0;
    Numbers::Resource m_UpgradeCost;
};

/// One food level of a creature. The cost of level 0 is the price of evolving into the creature.
struct CreatureFoodTable {
    CreatureFoodTable() = default;
    CreatureFoodTable(int level, Numbers::Resource food, float autoSpeed, Numbers::Resource upgradeCost)
        : m_Level(level), m_Food(food), m_AutoSpeed(autoSpeed), m_UpgradeCost(upgradeCost) {}

    static void Describe(Engine::Fields<CreatureFoodTable>& fields);

    int Level() const { return m_Level; }
    /// The energy of one feeding.
    Numbers::Resource Food() const { return m_Food; }
    /// The seconds from one feeding to the next.
    float AutoSpeed() const { return m_AutoSpeed; }
    Numbers::Resource UpgradeCost() const { return m_UpgradeCost; }

private:
    int m_Level = 0;
    Numbers::Resource m_Food;
    float m_AutoSpeed = 0;
    Numbers::Resource m_UpgradeCost;
};

/// A species: its name, and what each of its levels gives and costs.
struct CreatureData {
    CreatureData() = default;
    /// The same species with other tables.
    CreatureData(const CreatureData& other, std::vector<CreatureSizeTable> sizes,
                 std::vector<CreatureSpeedTable> speeds, std::vector<CreatureFoodTable> foods);

    static void Describe(Engine::Fields<CreatureData>& fields);

    int Id() const { return m_Id; }
    const Engine::LocalizedText& Name() const { return m_Name; }
    EventName Event() const { return m_Event; }
    const std::vector<CreatureSizeTable>& SizeTable() const { return m_SizeTable; }
    const std::vector<CreatureSpeedTable>& SpeedTable() const { return m_SpeedTable; }
    const std::vector<CreatureFoodTable>& FoodTable() const { return m_FoodTable; }

    /// Empty while the asset stores have none.
    Engine::Sprite Sprite() const;
    ORM::IModel* Model() const;

    /// The row of that level, else the first row. For a saved level, which may lie beyond the table, use ClampedRow.
    CreatureSizeTable GetSizeByLevel(int level) const;
    CreatureSpeedTable GetSpeedByLevel(int level) const;
    CreatureFoodTable GetFoodByLevel(int level) const;

    void AddSizeItem();
    void RemoveSizeItem(int index);

private:
    int m_Id = 0;
    Engine::LocalizedText m_Name;
    EventName m_Event = EventName::None;
    std::vector<CreatureSizeTable> m_SizeTable;
    std::vector<CreatureSpeedTable> m_SpeedTable;
    std::vector<CreatureFoodTable> m_FoodTable;
};

/// Every species of the main game and of the events.
class CreatureDefinition {
public:
    static void Describe(Engine::Fields<CreatureDefinition>& fields);

    const std::vector<CreatureData>& Creatures() const { return m_Creatures; }

    /// Null for an id that no species has.
    const CreatureData* Find(int id) const;
    /// An all-zero record for an id that no species has.
    const CreatureData& GetCreatureById(int id) const;
    const CreatureData& operator[](int id) const { return GetCreatureById(id); }
    std::vector<CreatureData> GetCreaturesByEventName(EventName event) const;

    void AddCreature() { m_Creatures.emplace_back(); }
    void RemoveCreature(int index);

private:
    std::vector<CreatureData> m_Creatures;
};

} // namespace Velmora::Games::Tidelorn::Core
