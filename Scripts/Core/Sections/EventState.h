#pragma once

#include <vector>

#include "Scripts/Core/Enums/EventName.h"
#include "Scripts/Core/Sections/GameStateContentBase.h"

namespace Velmora::Games::Tidelorn::Core {

/// The event being played, and which steps of its season pass have been claimed.
class EventState final : public GameStateContentBase {
public:
    static constexpr GameStateOption OPTION = GameStateOption::Event;

    static void Describe(Engine::Fields<EventState>& fields);
    GameStateOption Option() const override { return OPTION; }
    void WriteToGameState() override;

    EventName CurrentEvent() const { return m_currentEvent; }
    void SetCurrentEvent(EventName value) { Set(m_currentEvent, value); }
    const std::vector<bool>& SeasonPass() const { return m_seasonPass; }

    /// Starts a pass of this many unclaimed steps.
    void ResetSeasonPass(int length);
    /// Adds unclaimed steps until the pass has at least this many.
    void GrowSeasonPass(int length);
    /// False for a step beyond the pass.
    bool IsSeasonPassItemChecked(int index) const {
        return HasStep(index) && m_seasonPass[static_cast<std::size_t>(index)];
    }
    /// Does nothing for a step beyond the pass.
    void CheckSeasonPassItem(int index, bool active);

private:
    bool HasStep(int index) const { return index >= 0 && index < std::ssize(m_seasonPass); }

    EventName m_currentEvent = EventName::None;
    std::vector<bool> m_seasonPass;
};

} // namespace Velmora::Games::Tidelorn::Core
