/*
 * Holds the VIP level and total experience as two independent numbers.
 */
#pragma once

#include "Scripts/Core/Sections/GameStateContentBase.h"

namespace Velmora::Games::Tidelorn::Core {

/// The VIP level and the experience that raises it.
class VIP final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::VIP;

    static void Describe(Engine::Fields<VIP>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    int Level() const { return m_Level; }
    void SetLevel(int value) { Set(m_Level, value); }
    int TotalXp() const { return m_TotalXp; }
    // Does not touch m_Level. The caller has to work out the level that the new total gives and
    // pass it to SetLevel.
    void SetTotalXp(int value) { Set(m_TotalXp, value); }

private:
    int m_Level = 0;
    int m_TotalXp = 0;
};

} // namespace Velmora::Games::Tidelorn::Core
