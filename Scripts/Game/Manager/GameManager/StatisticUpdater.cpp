/*
 * Appends snapshots of the player's amounts to the statistics history and saves it. The game's
 * start loads the history and takes the first snapshot; OnFrame and OnQuit take the later ones
 * through the same method. Ascends are counted in memory between snapshots and folded into the
 * next one.
 */
#include "Scripts/Game/Manager/GameManager/StatisticUpdater.h"

#include "Engine/Math/Saturate.h"
#include "Scripts/Core/Definitions/CreatureDefinition.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Definitions/Rows.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateCreatures.h"
#include "Scripts/Core/Static/StatisticsState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Core;

ENGINE_BEHAVIOUR(StatisticUpdater);

void StatisticUpdater::OnEnable() { GameManager::OnGameStart.Subscribe({this, &StatisticUpdater::OnGameStart}); }

void StatisticUpdater::OnDisable() { GameManager::OnGameStart.Unsubscribe({this, &StatisticUpdater::OnGameStart}); }

void StatisticUpdater::OnGameStart() {
    // Has to come first, because UpdateStatistics builds on the last item of the loaded history.
    StatisticsState::Load();
    UpdateStatistics();
}

void StatisticUpdater::OnFrame() {
    // The mark starts at 0 and is not moved by the snapshot at the game's start, so the first
    // timed one is due once the clock passes 300 s. If it is taken at 300.02, the next follows
    // after 600.02.
    if (TLTime::TimeAsDouble() - m_lastUpdate <= UPDATE_INTERVAL) return;
    m_lastUpdate = TLTime::TimeAsDouble();
    UpdateStatistics();
}

void StatisticUpdater::AddReset(bool payed) {
    ++m_addedResets;
    // A paid ascend raises both counters, so the paid number is a part of the total and not an
    // addition to it.
    if (payed) ++m_addedPayedResets;
}

Engine::Task<> StatisticUpdater::UpdateStatistics() {
    const auto creature = GameStateCreatures::ActiveCreature();
    // Both early exits come before the counters are emptied, so ascends counted so far wait for
    // the next snapshot.
    if (!creature) co_return Engine::Log::Warning("ActiveCreature is null");
    const auto definition = co_await DefinitionStore::Instance()->GetDefinitionAsync<CreatureDefinition>();
    if (!definition) co_return Engine::Log::Warning("creatureDefinition is null");

    auto& history = StatisticsState::CurrentStatistics().History;
    // Starting from a copy of the last item carries the running reset totals forward. Being a
    // copy, it is also unaffected when push_back moves the history's storage.
    StatisticsHistoryItem snapshot = history.back();
    const Resources& resources = GameState::Resources();

    // Whole seconds since the recorded first visit, with the fraction dropped: 90.7 becomes 90.
    snapshot.Timestamp = std::trunc(Engine::TotalSeconds(TLTime::Now() - GameState::Activity().StartTime()));
    snapshot.Currency = resources.Currency();
    snapshot.Energy = resources.Energy();
    snapshot.Permacoin = resources.Permacoin();
    snapshot.Seasoncoin = resources.Seasoncoin();
    snapshot.Size = ClampedRow(definition->GetCreatureById(creature->Id()).SizeTable(), creature->SizeLevel()).Size();
    // The exchange reads the counter and empties it in one go, so no ascend is counted twice: a
    // total of 7 with 2 added gives 9 and leaves the counter at 0.
    snapshot.NumberOfResets = Engine::SaturatingAdd(snapshot.NumberOfResets, std::exchange(m_addedResets, 0));
    snapshot.NumberOfPayedResets =
        Engine::SaturatingAdd(snapshot.NumberOfPayedResets, std::exchange(m_addedPayedResets, 0));

    history.push_back(snapshot);
    StatisticsState::SaveStatistics();
}

} // namespace Velmora::Games::Tidelorn::Game
