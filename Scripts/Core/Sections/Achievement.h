/*
 * Holds one achievement's id and claimed flag as an item of a list section. Both setters store the
 * value first and then save under OPTION, so claiming one achievement asks for a save of the whole
 * list.
 */
#pragma once

#include "Scripts/Core/Sections/GameStateContentBase.h"

namespace Velmora::Games::Tidelorn::Core {

/// An achievement the player has reached. Locked achievements have no record.
class Achievement final : public GameStateContentItemBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Achievements;

    Achievement() = default;
    explicit Achievement(int id) : m_Id(id) {}

    static void Describe(Engine::Fields<Achievement>& fields);
    GameStateOption Option() const override { return OPTION; }

    int Id() const { return m_Id; }
    void SetId(int value) { Set(m_Id, value); }
    bool IsClaimed() const { return m_IsClaimed; }
    void SetIsClaimed(bool value) { Set(m_IsClaimed, value); }

private:
    int m_Id = 0;
    bool m_IsClaimed = false;
};

} // namespace Velmora::Games::Tidelorn::Core
