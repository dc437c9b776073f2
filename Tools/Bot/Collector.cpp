/*
 * Claims what the game's agents have ready, through two calls and one callback. CollectRewards
 * sweeps achievements, bundles, boost, chest and season pass in one go, while TakeTimeSkip uses a
 * single skip and returns its length. Stars are taken by the callback as they spawn. The agents
 * live as long as the collector, so one set serves every sweep.
 */
#include "Tools/Bot/Collector.h"

#include "Scripts/Game/Agents/AchievementAgent.h"
#include "Scripts/Game/Agents/ShopAgent.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/GameManager/AchievementUpdater.h"

namespace Tools {

using namespace Velmora::Games::Tidelorn::Core;
using namespace Game;
using namespace std::chrono_literals;

Collector::Collector() {
    m_stars.OnSpawn.Subscribe({this, [this] {
                                   if (m_stars.IsFree()) {
                                       m_stars.Claim(GameManager::CurrentMode());
                                   } else {
                                       m_stars.GetReward(GameManager::CurrentMode());
                                   }
                               }});
}

void Collector::CollectRewards() {
    const auto game = GameManager::Instance();
    for (const auto& achievement : game->AchievementUpdater()->Agent().Achievements()) {
        achievement->Claim(game->GameMode());
    }

    if (ShopAgent::IsUnlocked()) TakeBundles();
    // At 59 minutes left the boost is topped up; at exactly 60 it waits.
    if (m_boost.IsUnlocked() && m_boost.BoostsTimeLeft() < 1h) m_boost.GetReward();

    m_chests.Update(true);
    if (ShopAgent::IsLoginbonusUnlocked() && m_chests.IsReady() && !m_chests.IsAd() && m_chests.CanAfford()) {
        m_chests.Claim();
    }

    // The pass is made in the first sweep that finds an event active and is then kept, so later
    // sweeps go on claiming from it whether or not the event still runs.
    if (!m_pass && game->IsEventActive()) m_pass.emplace(game->EventName());
    if (m_pass) {
        for (const auto& step : m_pass->SeasonPassEntries()) step->Claim();
    }
}

void Collector::TakeBundles() {
    if (const auto bundle = m_bundles.AdsBundle()) bundle->Buy();
    if (const auto bundle = m_bundles.CurrentBundle()) bundle->Buy();
    for (const auto& bundle : m_bundles.OwnedBundles()) bundle->Reclaim();
}

std::optional<Engine::TimeSpan> Collector::TakeTimeSkip() {
    if (m_smallSkip.IsAvailable()) {
        m_smallSkip.Use();
        return ToTimeSpan(TimeSkipLength::M15);
    }
    if (!ShopAgent::IsUnlocked()) return std::nullopt;

    // Shortest first. IsFree is asked before Buy, so a skip with a price is passed over, and a Buy
    // that fails moves on to the next length.
    for (const auto length : {TimeSkipLength::H3, TimeSkipLength::H8, TimeSkipLength::H24, TimeSkipLength::H136}) {
        if (const auto entry = m_skips.GetEntryByType(length); entry && entry->IsFree() && entry->Buy()) {
            return ToTimeSpan(length);
        }
    }
    return std::nullopt;
}

} // namespace Tools
