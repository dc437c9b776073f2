#pragma once

#include <optional>

#include "Scripts/Game/Agents/BoostAgent.h"
#include "Scripts/Game/Agents/BundleAgent.h"
#include "Scripts/Game/Agents/LoginRewardAgent.h"
#include "Scripts/Game/Agents/RandomClickableAgent.h"
#include "Scripts/Game/Agents/SeasonpassAgent.h"
#include "Scripts/Game/Agents/SmallTimeSkipAgent.h"
#include "Scripts/Game/Agents/TimeSkipAgent.h"
#include "Scripts/Game/Agents/VIPAgent.h"

namespace Tools {

namespace Game = Velmora::Games::Tidelorn::Game;

/// Takes what the game hands out: achievements, bundles, chests, boosts, stars, the season pass and time skips. It
/// never takes a currency pack, and spends currency on chests alone.
class Collector : public Engine::Owner {
public:
    Collector();

    void CollectRewards();
    /// Uses a time skip if one is to be had, and gives its length.
    std::optional<Engine::TimeSpan> TakeTimeSkip();

private:
    void TakeBundles();

    Game::BoostAgent m_boost;
    Game::BundleAgent m_bundles;
    Game::LoginRewardAgent m_chests;
    Game::RandomClickableAgent m_stars;
    Game::SmallTimeSkipAgent m_smallSkip;
    Game::TimeSkipAgent m_skips;
    Game::VIPAgent m_vip;
    std::optional<Game::SeasonpassAgent> m_pass;
};

} // namespace Tools
