#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Core/Definitions/EventDefinition.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Decides, once for each run and before the game scene opens, which yearly event is running or coming soon, and brings
/// the saved event progress in line with that.
class EventManager final : public SingletonBehaviour<EventManager>, public Core::ILoadable {
public:
    Core::LoadItem LoadItem() const override { return m_loadItem; }

    bool IsEventActive() const { return m_isEventActive; }
    bool IsEventComingSoon() const { return m_isEventComingSoon; }
    /// All-zero, with the key `None`, if there is no such event.
    const Core::EventData& CurrentEvent() const { return m_currentEvent; }
    Core::EventName CurrentEventName() const { return m_currentEvent.Key(); }
    /// The start of a coming event, or the end of a running one.
    Engine::DateTime CurrentEventDate() const;

private:
    static constexpr std::chrono::days m_eventComingSoonThreshold{30};

    void OnStart() override { TryInit(); }

    Engine::Task<> TryInit();
    Engine::Task<> InitDefinition();
    void CheckForOldEvent() const;

    Core::LoadItem m_loadItem{"Event Manager", 1};
    bool m_isEventComingSoon = false;
    bool m_isEventActive = false;
    Core::EventData m_currentEvent;
};

} // namespace Velmora::Games::Tidelorn::Game
