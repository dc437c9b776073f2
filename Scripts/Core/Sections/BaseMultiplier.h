/*
 * Keeps one granted multiplier as a list item and turns it into a modifier for income. A change to
 * either field saves under the option of the section that owns the list.
 */
#pragma once

#include <string>

#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Core/Structs/Modifier.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// A permanent income multiplier that a reward has granted.
class BaseMultiplier final : public GameStateContentItemBase {
public:
    // The same option as Boosts, because these items live in that section's list and are saved
    // with it.
    static constexpr GameStateOption OPTION = GameStateOption::Boosts;

    BaseMultiplier() = default;
    BaseMultiplier(int value, Engine::DateTime endTime) : m_Value(value), m_EndTime(endTime) {}

    static void Describe(Engine::Fields<BaseMultiplier>& fields);
    GameStateOption Option() const override { return OPTION; }

    int Value() const { return m_Value; }
    void SetValue(int value) { Set(m_Value, value); }
    Engine::DateTime EndTime() const { return m_EndTime; }
    void SetEndTime(Engine::DateTime value) { Set(m_EndTime, SerializableDateTime(value)); }

    // The return type is written Core::Modifier because the method's own name hides the type
    // inside the class.
    Core::Modifier Modifier() const { return {ORM::ModifierType::BaseMultiplier, static_cast<float>(m_Value)}; }
    std::string ToString() const;

private:
    int m_Value = 0;
    SerializableDateTime m_EndTime;
};

} // namespace Velmora::Games::Tidelorn::Core
