#pragma once

#include "Platform/Analytics/IAnalytics.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

/// Starts tracking once a player has answered the question of consent, and sends the game's events. Where the platform
/// has not been set up, as in a simulation of the economy, the events go nowhere.
class AnalyticsManager final : public SingletonBehaviour<AnalyticsManager> {
public:
    static void TriggerCreatureLevel(int level);
    static void TriggerTutorialCompletion(bool success, const std::string& tutorialId, const std::string& content);
    static void TriggerClaimCode(const std::string& code);
    static void TriggerAdRevenue(double revenue, const std::string& currency, const std::string& network,
                                 const std::string& country, const std::string& adUnit, const std::string& placement,
                                 const std::string& ecpmPayload);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConsentGiven();
    void OnConsentDenied();
    Engine::Task<> Init(Platform::TrackingConsent consent, int retries);
};

} // namespace Velmora::Games::Tidelorn::Game
