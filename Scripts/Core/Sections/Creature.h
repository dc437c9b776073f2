#pragma once

#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"

namespace Velmora::Games::Tidelorn::Core {

struct CreatureData;

/// A creature the player has reached, in the main game or in an event, with its upgrade levels.
class Creature final : public GameStateContentItemBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Creatures;
    /// The number of evolutions that span the progress scale.
    static constexpr int REFERENCE_CREATURE_COUNT = 55;

    Creature() = default;
    /// Unlocked and alive, with all levels at zero.
    explicit Creature(int id) : m_Id(id), m_IsUnlocked(true), m_IsAlive(true) {}
    explicit Creature(const CreatureData& data);

    /// The two creatures that a new game starts with.
    static std::shared_ptr<Creature> Zero() { return std::make_shared<Creature>(0); }
    static std::shared_ptr<Creature> First() { return std::make_shared<Creature>(1); }

    static void Describe(Engine::Fields<Creature>& fields);
    GameStateOption Option() const override { return OPTION; }

    int Id() const { return m_Id; }
    void SetId(int value) { SetAndChange(m_Id, value); }
    bool IsUnlocked() const { return m_IsUnlocked; }
    void SetIsUnlocked(bool value) { SetAndChange(m_IsUnlocked, value); }
    bool IsAlive() const { return m_IsAlive; }
    void SetIsAlive(bool value) { SetAndChange(m_IsAlive, value); }
    int FoodLevel() const { return m_FoodLevel; }
    void SetFoodLevel(int value) { SetAndChange(m_FoodLevel, value); }
    int SizeLevel() const { return m_SizeLevel; }
    void SetSizeLevel(int value) { SetAndChange(m_SizeLevel, value); }
    int SpeedLevel() const { return m_SpeedLevel; }
    void SetSpeedLevel(int value) { SetAndChange(m_SpeedLevel, value); }

    /// The place on the evolution ladder, from 0 at its foot to 1 at its top.
    float ProgressScale() const { return static_cast<float>(Step()) / REFERENCE_CREATURE_COUNT; }
    float ProgressScaleBefore() const { return static_cast<float>(Step() - 1) / REFERENCE_CREATURE_COUNT; }

    /// Counts the changes of every creature's fields, so that a cache can tell that it still holds.
    static unsigned Revision() { return s_revision; }

    /// Rebuilds the creature views, saves the list and tells the list's observers.
    void Change();
    /// The ascend of one creature. The caller rebuilds the views and saves, once for all of them.
    void Reset();

private:
    int Step() const { return m_Id % CREATURE_IDS_PER_EVENT; }

    template <class T>
    void SetAndChange(T& field, T value) {
        field = value;
        ++s_revision;
        Change();
    }

    static inline unsigned s_revision = 0;

    int m_Id = 0;
    bool m_IsUnlocked = false;
    bool m_IsAlive = false;
    int m_FoodLevel = 0;
    int m_SizeLevel = 0;
    int m_SpeedLevel = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
