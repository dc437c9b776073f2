#include "Scripts/Game/Manager/EventManager.h"

#include "Engine/Time/Clock.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Game/Helpers/InitializationHelper.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

ENGINE_BEHAVIOUR(EventManager);

namespace {

/// The save names its event but not the year, so the player's last visit has to tell. The streak is registered as the
/// game starts, and so covers a visit that was killed before its first stamp.
bool WasLastSeenAtAnEarlier(const EventData& event) {
    constexpr std::chrono::days HALF_A_YEAR{183};
    const Activity& activity = GameState::Activity();
    const Engine::DateTime lastSeen = std::max(activity.LastOnline(), activity.LastStreakRegisterd());
    return lastSeen != Engine::DateTime() && event.StartTime() - lastSeen > HALF_A_YEAR;
}

} // namespace

Engine::DateTime EventManager::CurrentEventDate() const {
    if (m_isEventComingSoon) return m_currentEvent.StartTime();
    return m_isEventActive ? m_currentEvent.EndTime() : Engine::DateTime();
}

Engine::Task<> EventManager::TryInit() {
    co_await InitializationHelper::WaitForStateAndDefinitions();
    co_await InitDefinition();
    // The views may have been built before the species were known.
    GameStateCreatures::Update();
    CheckForOldEvent();
    m_loadItem.Increment();
}

Engine::Task<> EventManager::InitDefinition() {
    const auto definition = co_await DefinitionStore::Require<EventDefinition>();
    // The calendar follows the game's own clock, so that no setting of the device's clock brings back a year's pass.
    const Engine::DateTime now = Engine::Clock::GameNow();

    for (const EventData& event : definition->Events()) {
        if (event.Key() == EventName::None) continue;

        m_isEventActive = event.StartTime() < now && now < event.EndTime();
        m_isEventComingSoon = now < event.StartTime() && event.StartTime() < now + m_eventComingSoonThreshold;
        if (m_isEventActive || m_isEventComingSoon) {
            m_currentEvent = event;
            break;
        }
    }
}

void EventManager::CheckForOldEvent() const {
    EventState& saved = GameState::Event();
    const EventName event = m_isEventActive ? m_currentEvent.Key() : EventName::None;
    const int steps = m_isEventActive ? static_cast<int>(m_currentEvent.SeasonPass().size()) : 0;

    if (!m_isEventActive || saved.CurrentEvent() != event || WasLastSeenAtAnEarlier(m_currentEvent)) {
        // Between events the event energy shadows the main game's income, which would finish a new event in a minute.
        if (m_isEventActive) GameState::Resources().SetEventEnergy({});
        saved.SetCurrentEvent(event);
        saved.ResetSeasonPass(steps);
        GameStateCreatures::ResetEvent();
    }
    if (!m_isEventActive) return;

    if (GameStateCreatures::GetUnlockedEventCreatures(event).size() <= 1) GameStateCreatures::SeedEventCreatures(event);
    saved.GrowSeasonPass(steps);
}

} // namespace Velmora::Games::Tidelorn::Game
