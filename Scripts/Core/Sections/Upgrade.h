/*
 * Pairs an upgrade's id with its level, as one item among many and not as a whole section.
 */
#pragma once

#include "Scripts/Core/Sections/GameStateContentBase.h"

namespace Velmora::Games::Tidelorn::Core {

/// The level bought of one permanent upgrade.
class Upgrade final : public GameStateContentItemBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Upgrade;

    // Must be spelled out, because the constructor below suppresses the implicit one. It gives id
    // 0 and level 0.
    Upgrade() = default;
    Upgrade(int id, int level) : m_Id(id), m_Level(level) {}

    static void Describe(Engine::Fields<Upgrade>& fields);
    GameStateOption Option() const override { return OPTION; }

    int Id() const { return m_Id; }
    void SetId(int value) { Set(m_Id, value); }
    int Level() const { return m_Level; }
    void SetLevel(int value) { Set(m_Level, value); }

private:
    int m_Id = 0;
    int m_Level = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
