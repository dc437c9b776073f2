#pragma once

#include "Scripts/Core/Enums/TimeSkipLength.h"
#include "Scripts/Core/Sections/BaseMultiplier.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"
#include "Scripts/Core/Wrappers/ObservableList.h"

namespace Velmora::Games::Tidelorn::Core {

/// What speeds the player up: a boost until it ends, multipliers for good, and tokens for skipping time.
class Boosts final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Boosts;

    Boosts();

    static void Describe(Engine::Fields<Boosts>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    Engine::DateTime BoosterEndTime() const { return m_BoosterEndTime; }
    void SetBoosterEndTime(Engine::DateTime value) { Set(m_BoosterEndTime, SerializableDateTime(value)); }

    int TimeSkipToken3() const { return m_TimeSkipToken3; }
    void SetTimeSkipToken3(int value) { SetTimeSkipTokens(TimeSkipLength::H3, value); }
    int TimeSkipToken8() const { return m_TimeSkipToken8; }
    void SetTimeSkipToken8(int value) { SetTimeSkipTokens(TimeSkipLength::H8, value); }
    int TimeSkipToken24() const { return m_TimeSkipToken24; }
    void SetTimeSkipToken24(int value) { SetTimeSkipTokens(TimeSkipLength::H24, value); }
    int TimeSkipToken136() const { return m_TimeSkipToken136; }
    void SetTimeSkipToken136(int value) { SetTimeSkipTokens(TimeSkipLength::H136, value); }

    int TimeSkipToken3Used() const { return m_TimeSkipToken3Used; }
    void SetTimeSkipToken3Used(int value) { SetForced(m_TimeSkipToken3Used, value); }
    int TimeSkipToken8Used() const { return m_TimeSkipToken8Used; }
    void SetTimeSkipToken8Used(int value) { SetForced(m_TimeSkipToken8Used, value); }
    int TimeSkipToken24Used() const { return m_TimeSkipToken24Used; }
    void SetTimeSkipToken24Used(int value) { SetForced(m_TimeSkipToken24Used, value); }
    int TimeSkipToken136Used() const { return m_TimeSkipToken136Used; }
    void SetTimeSkipToken136Used(int value) { SetForced(m_TimeSkipToken136Used, value); }

    /// Adding or removing a multiplier saves the section.
    RecordList<BaseMultiplier>& BaseMultipliers() { return m_BaseMultipliers; }
    void SetBaseMultipliers(std::vector<std::shared_ptr<BaseMultiplier>> value);

    /// Zero for a length that has no tokens.
    int TimeSkipTokens(TimeSkipLength length) const;
    /// Stores at least zero, and counts a decrease as used. False for a length that has no tokens.
    bool SetTimeSkipTokens(TimeSkipLength length, int count);

    /// Whole hours until the boost ends, negative after it.
    int BoostsTimeLeft() const;
    int Multiplier() const;
    Modifier BoostModifier() const { return {ORM::ModifierType::BaseMultiplier, static_cast<float>(Multiplier())}; }

private:
    struct TokenFields {
        int Boosts::* held;
        int Boosts::* used;
    };
    static std::optional<TokenFields> TokenFieldsOf(TimeSkipLength length);

    SerializableDateTime m_BoosterEndTime;
    int m_TimeSkipToken3 = 3;
    int m_TimeSkipToken8 = 0;
    int m_TimeSkipToken24 = 0;
    int m_TimeSkipToken136 = 0;
    int m_TimeSkipToken3Used = 0;
    int m_TimeSkipToken8Used = 0;
    int m_TimeSkipToken24Used = 0;
    int m_TimeSkipToken136Used = 0;
    RecordList<BaseMultiplier> m_BaseMultipliers;
};

} // namespace Velmora::Games::Tidelorn::Core
