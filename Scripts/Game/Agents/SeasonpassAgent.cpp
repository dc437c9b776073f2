/*
 * Builds one entry for each step of an event's season pass, tracks which steps are open and pays
 * their rewards. Creature and event signals update the entries, and each entry looks for its
 * creature among the active ones. An entry reports through its own signals first and then through
 * the agent's. Whether a step is claimed lives in the saved event state, not in the entry.
 */
#include "Scripts/Game/Agents/SeasonpassAgent.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Helpers/Loot.h"
#include "Scripts/Game/Manager/ModifierStore.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

SeasonpassAgent::SeasonPassEntry::SeasonPassEntry(SeasonpassAgent& agent, const EventData& eventData, int index)
    : m_agent(&agent),
      m_eventName(eventData.Key()),
      m_passLength(static_cast<int>(eventData.SeasonPass().size())),
      m_index(index),
      m_dataItem(eventData.SeasonPass().at(static_cast<std::size_t>(index))),
      m_rewards(Loot::Collapse(m_dataItem.Rewards(), ORM::GameMode::Event)) {
    // Has to be silent: no shared pointer owns the entry yet, so shared_from_this would throw on
    // the way to the agent's signal.
    Update(true);
}

bool SeasonpassAgent::SeasonPassEntry::IsClaimed() const { return GameState::Event().IsSeasonPassItemChecked(m_index); }

void SeasonpassAgent::SeasonPassEntry::Update(bool ignoreUpdates) {
    const bool wasUnlocked = m_isUnlocked;
    // Those of earlier years stay discovered, so only the living count.
    m_isUnlocked =
        std::ranges::count(GameStateCreatures::GetActiveEventCreatures(m_eventName), CreatureId(), &Creature::Id) > 0;
    // A silent update still stores the new state, so a later one does not announce that change.
    if (ignoreUpdates) return;

    if (m_isUnlocked != wasUnlocked) {
        OnUnlock.Invoke();
        if (m_agent) m_agent->OnUnlock.Invoke(this, shared_from_this());
    }
    OnChange.Invoke();
}

bool SeasonpassAgent::SeasonPassEntry::Claim() {
    // The grant is tested last, so a closed or claimed step never reaches it. The step is marked
    // only once the rewards have been granted.
    if (!m_isUnlocked || IsClaimed() || !Loot::ClaimWithRollback(m_rewards, ORM::GameMode::Event)) return false;
    // The pass may have gained steps since the event began.
    GameState::Event().GrowSeasonPass(m_passLength);
    GameState::Event().CheckSeasonPassItem(m_index, true);

    // Keeps the entry alive through both signals, even if a listener drops the agent's list.
    const auto self = shared_from_this();
    OnClaimed.Invoke(this, m_rewards);
    if (m_agent) m_agent->OnClaimed.Invoke(this, m_rewards);
    return true;
}

SeasonpassAgent::SeasonpassAgent(EventName eventName, Action onAgentInit, Action onAgentChange)
    : Agent("SeasonpassAgent"), m_eventName(eventName) {
    Start(std::move(onAgentInit), std::move(onAgentChange));
}

Engine::Task<> SeasonpassAgent::Init() {
    // An entry collapses its rewards once, in its constructor, so whatever that needs has to be
    // awaited before the loop.
    co_await ModifierStore::WaitForInitialization();
    const auto events = co_await DefinitionStore::Require<EventDefinition>();
    const EventData& event = (*events)[m_eventName];
    if (event.Key() == EventName::None) throw Engine::ArgumentError("There is no event " + Engine::NameOf(m_eventName));

    // The index starts at 0 and the creatures at 1, so step 0 opens with the event's creature 1.
    for (int index = 0; index < std::ssize(event.SeasonPass()); ++index) {
        m_seasonPassEntries.push_back(std::make_shared<SeasonPassEntry>(*this, event, index));
    }
}

void SeasonpassAgent::OnEnable() {
    const auto update = [this] { UpdateEntries(false); };
    Observe(GameStateEvents::OnUpdatedCreature, {this, update});
    Observe(GameStateEvents::OnUpdatedEvent, {this, update});
}

void SeasonpassAgent::Update(bool ignoreUpdates) {
    UpdateEntries(ignoreUpdates);
    NotifyChange(ignoreUpdates);
}

void SeasonpassAgent::UpdateEntries(bool ignoreUpdates) const {
    // SeasonPassEntries returns a copy of the list, so a listener that changes the agent's own
    // list cannot upset this loop.
    for (const auto& entry : SeasonPassEntries()) entry->Update(ignoreUpdates);
}

} // namespace Velmora::Games::Tidelorn::Game
