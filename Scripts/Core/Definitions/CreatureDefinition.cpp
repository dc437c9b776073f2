/*
 * Looks up species and their level rows, and edits both tables. A lookup by id or level always
 * gives a usable record: a missing level falls back to the first row, a missing species to an
 * all-zero one, and only Find shows the absence as null. Icons and models are not part of the
 * table but come from the asset stores, by the species' id.
 */
#include "Scripts/Core/Definitions/CreatureDefinition.h"

#include "Engine/Core/Exception.h"
#include "Engine/Data/Fields.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::Core {

namespace {

// Goes by the row's own Level, not by its position. With levels 0, 1 and 2, asking for 7 gives the
// row of level 0, not that of level 2.
template <class Row>
Row RowOfLevel(const std::vector<Row>& rows, int level) {
    const Row* row = FindRow(rows, level, &Row::Level);
    return row ? *row : ClampedRow(rows, 0);
}

// The index is a position, not a level or an id. It is checked first because erasing outside a
// vector is undefined; the rows after it move up but keep their own Level or Id.
template <class Row>
void RemoveRow(std::vector<Row>& rows, int index) {
    if (index < 0 || index >= std::ssize(rows)) {
        throw Engine::ArgumentError(fmt::format("There is no row {} to remove", index));
    }
    rows.erase(rows.begin() + index);
}

// For a map of pointers, Value{} is null, so Model() gives null for a species without an entry.
template <class Value>
Value ValueOrEmpty(const std::map<int, Value>& values, int id) {
    const auto found = values.find(id);
    return found == values.end() ? Value{} : found->second;
}

} // namespace

void CreatureSizeTable::Describe(Engine::Fields<CreatureSizeTable>& fields) {
    fields.Add("m_Level", &CreatureSizeTable::m_Level);
    fields.Add("m_Size", &CreatureSizeTable::m_Size);
    fields.Add("m_UpgradeCost", &CreatureSizeTable::m_UpgradeCost);
}

void CreatureSpeedTable::Describe(Engine::Fields<CreatureSpeedTable>& fields) {
    fields.Add("m_Level", &CreatureSpeedTable::m_Level);
    fields.Add("m_Speed", &CreatureSpeedTable::m_Speed);
    fields.Add("m_UpgradeCost", &CreatureSpeedTable::m_UpgradeCost);
}

void CreatureFoodTable::Describe(Engine::Fields<CreatureFoodTable>& fields) {
    fields.Add("m_Level", &CreatureFoodTable::m_Level);
    fields.Add("m_Food", &CreatureFoodTable::m_Food);
    fields.Add("m_AutoSpeed", &CreatureFoodTable::m_AutoSpeed);
    fields.Add("m_UpgradeCost", &CreatureFoodTable::m_UpgradeCost);
}

// Id, name and event come from the other species, the three tables from the arguments alone; a
// table passed empty stays empty.
CreatureData::CreatureData(const CreatureData& other, std::vector<CreatureSizeTable> sizes,
                           std::vector<CreatureSpeedTable> speeds, std::vector<CreatureFoodTable> foods)
    : m_Id(other.m_Id),
      m_Name(other.m_Name),
      m_Event(other.m_Event),
      m_SizeTable(std::move(sizes)),
      m_SpeedTable(std::move(speeds)),
      m_FoodTable(std::move(foods)) {}

void CreatureData::Describe(Engine::Fields<CreatureData>& fields) {
    fields.Add("m_Id", &CreatureData::m_Id);
    fields.Add("m_Name", &CreatureData::m_Name);
    fields.Add("m_Event", &CreatureData::m_Event);
    fields.Add("m_SizeTable", &CreatureData::m_SizeTable);
    fields.Add("m_SpeedTable", &CreatureData::m_SpeedTable);
    fields.Add("m_FoodTable", &CreatureData::m_FoodTable);
}

Engine::Sprite CreatureData::Sprite() const {
    const auto* store = ORM::Store::Sprite();
    return store ? ValueOrEmpty(store->CreatureIcons(), m_Id) : Engine::Sprite();
}

ORM::IModel* CreatureData::Model() const {
    const auto* store = ORM::Store::Model();
    return store ? ValueOrEmpty(store->ModelCreatures(), m_Id) : nullptr;
}

CreatureSizeTable CreatureData::GetSizeByLevel(int level) const { return RowOfLevel(m_SizeTable, level); }

CreatureSpeedTable CreatureData::GetSpeedByLevel(int level) const { return RowOfLevel(m_SpeedTable, level); }

CreatureFoodTable CreatureData::GetFoodByLevel(int level) const { return RowOfLevel(m_FoodTable, level); }

// The new row repeats the size and cost of the first and takes the old row count as its level:
// after levels 0, 1 and 2 comes 3. The first row is copied beforehand, as growing the vector may
// move its rows.
void CreatureData::AddSizeItem() {
    const CreatureSizeTable first = ClampedRow(m_SizeTable, 0);
    m_SizeTable.emplace_back(static_cast<int>(m_SizeTable.size()), first.Size(), first.UpgradeCost());
}

void CreatureData::RemoveSizeItem(int index) { RemoveRow(m_SizeTable, index); }

void CreatureDefinition::Describe(Engine::Fields<CreatureDefinition>& fields) {
    fields.Add("m_Creatures", &CreatureDefinition::m_Creatures);
}

// The pointer leads into m_Creatures, so adding or removing a species can leave it dangling.
const CreatureData* CreatureDefinition::Find(int id) const { return FindRow(m_Creatures, id, &CreatureData::Id); }

const CreatureData& CreatureDefinition::GetCreatureById(int id) const { return OrZeroRow(Find(id)); }

// Gives full copies, level tables included, in table order; the list is empty if no species
// belongs to the event.
std::vector<CreatureData> CreatureDefinition::GetCreaturesByEventName(EventName event) const {
    std::vector<CreatureData> creatures;
    std::ranges::copy_if(m_Creatures, std::back_inserter(creatures),
                         [event](const CreatureData& creature) { return creature.Event() == event; });
    return creatures;
}

void CreatureDefinition::RemoveCreature(int index) { RemoveRow(m_Creatures, index); }

} // namespace Velmora::Games::Tidelorn::Core
