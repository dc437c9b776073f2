#pragma once

#include <map>
#include <optional>

#include "Scripts/Game/Agents/CreatureAgent.h"
#include "Scripts/ORM/GameMode.h"

namespace Velmora::Games::Tidelorn::Game {

/// Pays what the creatures of the main game and of the event earn while the game runs: the fast ones a little every
/// frame, the slow ones at the end of each feeding.
class EnergyGenerator final : public SingletonBehaviour<EnergyGenerator> {
public:
    /// With the slow creatures counted at their average rate.
    Numbers::Resource ResourcePerSecond() const { return m_default.Agent->EnergyPerSecondTotal(); }
    Numbers::Resource EventResourcePerSecond() const { return m_event.Agent->EnergyPerSecondTotal(); }
    /// The seconds since that creature's feeding began; zero unless it is a slow one.
    float GetProgress(int creatureId) const;

    /// Brings the list of slow creatures up to date. Feedings under way carry on.
    void Change();
    /// Pays the feedings that have ended, each once however long ago.
    void CheckProgress();

private:
    struct Economy {
        explicit Economy(ORM::GameMode mode) : Mode(mode) {}

        ORM::GameMode Mode;
        std::optional<CreatureAgent> Agent;
        /// In game time, by creature id.
        std::map<int, double> FeedingStarts;
    };

    void AfterAwake() override;
    void OnAfterDestroy() override;
    void OnFrame() override;

    Economy m_default{ORM::GameMode::Default};
    Economy m_event{ORM::GameMode::Event};
};

} // namespace Velmora::Games::Tidelorn::Game
