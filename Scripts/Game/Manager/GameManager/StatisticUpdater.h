#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Adds a snapshot of the player's amounts to the device's statistics history: at the start, every five minutes and on
/// quitting.
class StatisticUpdater final : public SuperBehaviour {
public:
    static constexpr double UPDATE_INTERVAL = 300;

    /// Counts an ascend for the next snapshot.
    void AddReset(bool payed);
    Engine::Task<> UpdateStatistics();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnQuit() override { UpdateStatistics(); }

    void OnGameStart();

    int m_addedResets = 0;
    int m_addedPayedResets = 0;
    double m_lastUpdate = 0;
};

} // namespace Velmora::Games::Tidelorn::Game
