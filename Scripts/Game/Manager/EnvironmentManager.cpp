/*
 * Turns a change of game mode into a timed transition with three signals. StartChange announces
 * the start, TakeOver follows after m_inDuration and EndChange after a further m_outDuration.
 * m_change keeps the two environments and modes for all three, and Announce adds the durations to
 * a copy.
 */
#include "Scripts/Game/Manager/EnvironmentManager.h"

#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Helpers/ColorHelper.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Sound/SoundManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;
using namespace Engine;

using ORM::GameMode;

ENGINE_BEHAVIOUR(EnvironmentManager);

void EnvironmentManager::Describe(Fields<EnvironmentManager>& fields) {
    fields.Add("m_inDuration", &EnvironmentManager::m_inDuration);
    fields.Add("m_outDuration", &EnvironmentManager::m_outDuration);
}

Task<EnvironmentData> EnvironmentManager::GetData(GameMode mode) {
    const auto definition = co_await DefinitionStore::Require<EnvironmentDefinition>();
    if (mode == GameMode::Prestige) co_return definition->Prestige();
    // Modes other than prestige and event get the default environment.
    co_return mode == GameMode::Event ? (*definition)[GameManager::Instance()->EventName()] : definition->Default();
}

Task<> EnvironmentManager::ChangeTo(GameMode mode) {
    static const std::map<GameMode, SoundName> SOUNDS{{GameMode::Default, SoundName::SFX_ChangeToDefault},
                                                      {GameMode::Prestige, SoundName::SFX_ChangeToPrestige},
                                                      {GameMode::Event, SoundName::SFX_ChangeToEvent}};
    // The table also decides which modes have a transition: one without a sound changes nothing.
    if (!SOUNDS.contains(mode)) co_return;
    StartChange(co_await GetData(mode), mode);
    PlaySound(SOUNDS.at(mode));
}

void EnvironmentManager::StartChange(const EnvironmentData& data, GameMode toGameMode) {
    // Filled before m_currentData is overwritten below, as DataFrom is taken from it.
    m_change = {.DataFrom = m_currentData, .DataTo = data, .From = GameManager::CurrentMode(), .To = toGameMode};
    m_nextPhase.Once(m_inDuration, {this, &EnvironmentManager::TakeOver}, TimeBase::Game);
    // With 1 second in and 2 out, the start is announced with 1 and 3, the takeover with 2 and 2,
    // the end with zeros.
    Announce(OnEnvironmentChangeStarted, m_inDuration, m_inDuration + m_outDuration);
    // Set after the announcement, so handlers it calls directly still find the old environment
    // here, while the fade afterwards already runs with the new one.
    m_currentData = m_change.DataTo;
    UpdateFallbackColor();
}

void EnvironmentManager::UpdateFallbackColor() {
    const Color mix = ColorHelper::Add(m_currentData.BaseColor(), m_currentData.AccentColor(), 0.3f);
    // Prestige lightens the mixed color, the other modes darken it.
    const bool isPrestige = GameManager::CurrentMode() == GameMode::Prestige;
    m_fallbackColor = isPrestige ? ColorHelper::Lighten(mix, 0.1f) : ColorHelper::Darken(mix, 0.3f);
}

void EnvironmentManager::OnEnable() {
    GameManager::OnGameModeChange.Subscribe({this, &EnvironmentManager::OnGameModeChange});
}

void EnvironmentManager::OnDisable() {
    GameManager::OnGameModeChange.Unsubscribe({this, &EnvironmentManager::OnGameModeChange});
}

Task<> EnvironmentManager::Initialize() {
    // Sets the first environment without a transition, so no signal is sent.
    m_currentData = co_await GetData(GameMode::Default);
    UpdateFallbackColor();
}

void EnvironmentManager::OnGameModeChange(const GameModeChangeEventArgs& change) { ChangeTo(change.To); }

void EnvironmentManager::TakeOver() {
    // The second wait is started only here, so it counts from the actual takeover.
    m_nextPhase.Once(m_outDuration, {this, &EnvironmentManager::EndChange}, TimeBase::Game);
    Announce(OnEnvironmentChange, m_outDuration, m_outDuration);
}

void EnvironmentManager::EndChange() { Announce(OnEnvironmentChangeEnded, 0, 0); }

void EnvironmentManager::Announce(const Signal<EnvironmentChangeArgs>& phase, float duration, float totalDuration) {
    EnvironmentChangeArgs change = m_change;
    change.Duration = duration;
    change.TotalDuration = totalDuration;
    phase.Invoke(this, change);
}

} // namespace Velmora::Games::Tidelorn::Game
