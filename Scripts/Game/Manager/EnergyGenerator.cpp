/*
 * Pays energy for two economies, the main game and the event, in two ways. Each frame adds the
 * steady rate, and CheckProgress pays creatures marked GenerateManually when a feeding ends. Their
 * start times are in FeedingStarts, which Change rebuilds, CheckProgress moves on and GetProgress
 * reads.
 */
#include "Scripts/Game/Manager/EnergyGenerator.h"

#include "Scripts/Core/Manager/SystemManager.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ResourceManager.h"

namespace Velmora::Games::Tidelorn::Game {

using Core::TLTime;

ENGINE_BEHAVIOUR(EnergyGenerator);

void EnergyGenerator::AfterAwake() {
    const Agent::Action change{this, &EnergyGenerator::Change};
    m_default.Agent.emplace(Core::EventName::None, change, change);
    m_event.Agent.emplace(GameManager::Instance()->EventName(), change, change);
}

void EnergyGenerator::OnAfterDestroy() {
    for (Economy* economy : {&m_default, &m_event}) {
        if (economy->Agent) economy->Agent->Dispose();
    }
}

void EnergyGenerator::OnFrame() {
    // Neither economy is paid until both agents are initialized.
    if (Core::SystemManager::IsPaused() || !m_default.Agent->IsInitialized() || !m_event.Agent->IsInitialized()) return;

    for (const Economy* economy : {&m_default, &m_event}) {
        if (const auto perSecond = economy->Agent->EnergyPerSecond(); perSecond > 0) {
            ResourceManager::Instance()->AddEnergy(perSecond * TLTime::DeltaTime(), economy->Mode);
        }
    }
    CheckProgress();
}

float EnergyGenerator::GetProgress(int creatureId) const {
    for (const Economy* economy : {&m_default, &m_event}) {
        // The main game is searched first, so an id present in both would report its feeding
        // there.
        if (const auto start = economy->FeedingStarts.find(creatureId); start != economy->FeedingStarts.end()) {
            return static_cast<float>(TLTime::TimeAsDouble() - start->second);
        }
    }
    return 0;
}

void EnergyGenerator::Change() {
    for (Economy* economy : {&m_default, &m_event}) {
        // Both agents receive Change as a callback, so it may be called before the second one
        // exists.
        if (!economy->Agent) continue;

        const auto running = std::exchange(economy->FeedingStarts, {});
        for (const auto& entry : economy->Agent->Creatures()) {
            if (!entry->GenerateManually()) continue;
            const auto start = running.find(entry->CreatureId());
            // A feeding begun at 100 still counts from 100 if Change runs at 103; creatures no
            // longer listed drop out with the old map.
            economy->FeedingStarts[entry->CreatureId()] =
                start == running.end() ? TLTime::TimeAsDouble() : start->second;
        }
    }
}

void EnergyGenerator::CheckProgress() {
    const double now = TLTime::TimeAsDouble();
    for (Economy* economy : {&m_default, &m_event}) {
        Numbers::Resource earned;
        for (const auto& entry : economy->Agent->Creatures()) {
            const auto start = economy->FeedingStarts.find(entry->CreatureId());
            if (start == economy->FeedingStarts.end() || now - start->second < entry->AutoSpeed()) continue;
            // The next feeding starts now, not at the moment the last one ended: after 35 seconds,
            // a feeding of 10 seconds is paid once and the other 25 are dropped.
            start->second = now;
            earned += entry->FoodPerSecond();
        }
        // Paid after the walk, since a change of energy can come back as a call of Change.
        if (earned > 0) ResourceManager::Instance()->AddEnergy(earned, economy->Mode);
    }
}

} // namespace Velmora::Games::Tidelorn::Game
