/*
 * Sends game events and advertising revenue to the attribution service. OnCreate only hands over
 * the keys; tracking starts when APIManager announces the player's consent answer after the login.
 * Both answers lead to Init, which calls StartTracking and repeats it after an exception, for
 * instance while the saved game is still loading.
 */
#include "Scripts/Game/Manager/AnalyticsManager.h"

#include "Engine/Storage/Configuration.h"
#include "Engine/Text/Utf8.h"
#include "Platform/Services.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Game/Manager/APIManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;
using namespace Core;

namespace {

// Attempts after the first one, so there are four in all.
constexpr int RETRIES = 3;
constexpr double RETRY_SECONDS = 1;
constexpr std::chrono::minutes NEW_PLAYER_TIME(5);

Platform::IAnalytics& Analytics() { return *Platform::Services::Current().Analytics; }

void Send(const std::string& name, const Platform::EventParameters& parameters = {}) {
    // Events are dropped silently while the platform services do not exist.
    if (Platform::Services::Exists()) Analytics().SendEvent(name, parameters);
}

/// The number under which the revenue service knows an advertising network.
int MediationNetworkCode(const std::string& network) {
    // Makes the comparison independent of case: "AdMob" becomes "ADMOB" and gives 1. An empty or
    // unlisted name gives 2.
    const std::string name = Utf8::ToUpper(network);
    if (name == "ADMOB" || name == "GOOGLEADMOB") return 1;
    if (name == "ENGINE" || name == "ENGINEADS") return 11;
    return 2;
}

void StartTracking(Platform::TrackingConsent consent) {
    // The consent has to be set before Start, so that tracking does not begin without it.
    Analytics().SetConsent(consent);
    Analytics().Start();
    Analytics().StartAdRevenue();
    Send("af_login");
    // The exception makes Init wait and try again; the start time read below is part of the saved
    // game.
    if (!GameState::IsInitialized()) throw InvalidOperationError("The saved game has not been loaded yet.");
    // Only a game begun less than five minutes ago counts as a registration: at 4:59 the event is
    // sent, at 5:00 it is not.
    if (TLTime::Now() - GameState::Activity().StartTime() < NEW_PLAYER_TIME) {
        Send("af_complete_registration", {{"af_registration_method", APIManager::Instance()->APIName()}});
    }
}

} // namespace

ENGINE_BEHAVIOUR(AnalyticsManager);

void AnalyticsManager::TriggerCreatureLevel(int level) {
    Send("af_creature_level", {{"af_level", std::to_string(level)}});
}

void AnalyticsManager::TriggerTutorialCompletion(bool success, const std::string& tutorialId,
                                                 const std::string& content) {
    Send("af_tutorial_completion",
         {{"af_success", success ? "True" : "False"}, {"af_tutorial_id", tutorialId}, {"af_content", content}});
}

void AnalyticsManager::TriggerClaimCode(const std::string& code) { Send("af_claim_code", {{"af_code", code}}); }

// Six neighbouring parameters are plain strings, so two swapped arguments would still compile.
// AdsManager passes the advert's segment as the placement.
void AnalyticsManager::TriggerAdRevenue(double revenue, const std::string& currency, const std::string& network,
                                        const std::string& country, const std::string& adUnit,
                                        const std::string& placement, const std::string& ecpmPayload) {
    Analytics().LogAdRevenue({.MonetisationNetwork = Platform::IAdverts::NAME,
                              .MediationNetwork = MediationNetworkCode(network),
                              .Revenue = revenue,
                              .Currency = currency,
                              .Parameters = {{"country", country},
                                             {"ad_unit", adUnit},
                                             {"ad_type", "Rewarded Video"},
                                             {"placement", placement},
                                             {"ecpm_payload", ecpmPayload},
                                             {"af_quantity", "1"}}});
}

void AnalyticsManager::OnCreate() {
    Analytics().Initialize(Configuration::Get("ATTRIBUTION_DEV_KEY"), Configuration::Get("ATTRIBUTION_APP_ID"));
}

void AnalyticsManager::OnEnable() {
    APIManager::OnPostLoginConsentGiven.Subscribe({this, &AnalyticsManager::OnConsentGiven});
    APIManager::OnPostLoginConsentDenied.Subscribe({this, &AnalyticsManager::OnConsentDenied});
}

void AnalyticsManager::OnDisable() {
    // The signals are static and can outlive this object, so each subscription made in OnEnable
    // needs its counterpart here.
    APIManager::OnPostLoginConsentGiven.Unsubscribe({this, &AnalyticsManager::OnConsentGiven});
    APIManager::OnPostLoginConsentDenied.Unsubscribe({this, &AnalyticsManager::OnConsentDenied});
}

void AnalyticsManager::OnConsentGiven() {
    // Set before Init, so that the id is known when tracking starts. The path of a denial passes
    // no id.
    Analytics().SetCustomerId(APIManager::Instance()->PlayerId());
    Init({.DataUsage = true, .AdsPersonalisation = true}, RETRIES);
}

// Tracking is started after a denial too, with a default-constructed consent.
void AnalyticsManager::OnConsentDenied() { Init({}, RETRIES); }

Task<> AnalyticsManager::Init(Platform::TrackingConsent consent, int retries) {
    while (true) {
        try {
            co_return StartTracking(consent);
        } catch (const std::exception& error) {
            // Compares before it decrements: with 3 retries the failures see 3, 2, 1 and 0, and
            // the fourth gives up. The exception ends here in the log, as the callers do not await
            // the task.
            if (retries-- <= 0) {
                Log::Error("[Analytics Manager] Failed to initialize Attribution SDK");
                co_return Log::Error(error.what());
            }
        }
        Log::Warning("[Analytics Manager] Retrying to initialize Attribution SDK after error");
        // Stands outside the handler because C++ does not allow co_await inside a catch block.
        co_await RealSeconds(RETRY_SECONDS);
    }
}

} // namespace Velmora::Games::Tidelorn::Game
