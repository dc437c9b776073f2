#pragma once

#include "Scripts/Core/Sections/GameStateContentBase.h"
#include "Scripts/Core/Structs/SerializableDateTime.h"

namespace Velmora::Games::Tidelorn::Core {

/// The times and counts of the player's visits.
class Activity final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Activity;

    static void Describe(Engine::Fields<Activity>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    Engine::DateTime StartTime() const { return m_StartTime; }
    void SetStartTime(Engine::DateTime value) { Set(m_StartTime, SerializableDateTime(value)); }
    Engine::DateTime LastOnline() const { return m_LastOnline; }
    void SetLastOnline(Engine::DateTime value) { Set(m_LastOnline, SerializableDateTime(value)); }
    int DaysPlayedTotal() const { return m_DaysPlayedTotal; }
    void SetDaysPlayedTotal(int value) { Set(m_DaysPlayedTotal, value); }
    int LoginStreak() const { return m_LoginStreak; }
    void SetLoginStreak(int value) { Set(m_LoginStreak, value); }
    Engine::DateTime LastStreakRegisterd() const { return m_LastStreakRegisterd; }
    void SetLastStreakRegisterd(Engine::DateTime value) { Set(m_LastStreakRegisterd, SerializableDateTime(value)); }
    int InteractionOpenCount() const { return m_InteractionOpenCount; }
    void SetInteractionOpenCount(int value) { Set(m_InteractionOpenCount, value); }
    int InteractionPopupCount() const { return m_InteractionPopupCount; }
    void SetInteractionPopupCount(int value) { Set(m_InteractionPopupCount, value); }

    /// Counts for this run only: it is not stored.
    Engine::TimeSpan TotalPlaytime() const { return m_TotalPlaytime; }
    void SetTotalPlaytime(Engine::TimeSpan value) { Set(m_TotalPlaytime, value); }

    /// What the dialogs of this game offer of the time away and have not paid yet, which the last-online stamps
    /// hold back. It belongs to this game alone, and is not stored.
    Engine::TimeSpan OnOffer() const { return m_onOffer; }
    void AddOnOffer(Engine::TimeSpan span) { m_onOffer += span; }
    /// How far the stamps have come, played or paid: the last-online time is this less what is on offer. It is not
    /// stored, since the stored stamp is as far as it, less what a game that was killed still owes.
    Engine::DateTime Reached() const { return std::max(m_reached, LastOnline()); }
    void SetReached(Engine::DateTime time) { m_reached = time; }

private:
    SerializableDateTime m_StartTime;
    SerializableDateTime m_LastOnline;
    int m_DaysPlayedTotal = 0;
    int m_LoginStreak = 0;
    SerializableDateTime m_LastStreakRegisterd;
    int m_InteractionOpenCount = 0;
    int m_InteractionPopupCount = 0;
    Engine::TimeSpan m_TotalPlaytime{};
    Engine::TimeSpan m_onOffer{};
    Engine::DateTime m_reached;
};

} // namespace Velmora::Games::Tidelorn::Core
