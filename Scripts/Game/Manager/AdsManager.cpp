/*
 * Plays rewarded videos and reports the outcome through a pair of callbacks. ShowAd stores the
 * pair, the signals of the advert service decide between them, and Finish empties both before it
 * runs one. A reward comes as a signal of its own, apart from the closing, so m_wasRewarded
 * carries it over to OnClosed. After a video has closed or failed to show, the next one is loaded.
 */
#include "Scripts/Game/Manager/AdsManager.h"

#include "Engine/Storage/Configuration.h"
#include "Platform/Services.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/AnalyticsManager.h"
#include "Scripts/Game/Manager/ModalManager.h"

namespace Velmora::Games::Tidelorn::Game {

using namespace Engine;
using namespace Core;

namespace {

/// The name of the setting.
constexpr std::string_view APP_KEY = "ADS_APP_KEY";

Platform::IAdverts& Adverts() { return *Platform::Services::Current().Adverts; }

} // namespace

ENGINE_BEHAVIOUR(AdsManager);

void AdsManager::Describe(Fields<AdsManager>& fields) { fields.Add("m_IconAds", &AdsManager::m_IconAds); }

void AdsManager::ShowAdWhenReady(Engine::Action successCallback, Engine::Action failureCallback) {
    // The lambda copies both callbacks, so they survive the wait, and looks up the instance only
    // when it runs.
    WaitForInitialization(Engine::Action::Unowned([=] { Instance()->ShowAd(successCallback, failureCallback); }));
}

void AdsManager::ShowAd(Action successCallback, Action failureCallback) {
    // A mocked game grants the reward at once, without a video and without touching the stored
    // callbacks.
    if (GameState::IsMocked()) {
        successCallback();
        GameState::Stats().CountAdWatched();
        return;
    }

    // Stored before the video is shown, because the signal handlers find the callbacks only in
    // these members.
    m_successCallback = std::move(successCallback);
    m_failureCallback = std::move(failureCallback);
    if (Adverts().IsVideoAvailable()) return Adverts().ShowVideo();
    ModalManager::ShowIcon("No ads available\nPlease try again later", m_IconAds);
    Finish(false);
}

void AdsManager::AfterAwake() {
    // Subscribed before OnStart initialises the service, so that OnInitialized is not missed.
    Adverts().OnInitialized.Subscribe({this, &AdsManager::OnSdkInitialized});
    Adverts().OnRewarded.Subscribe({this, &AdsManager::OnRewarded});
    Adverts().OnClosed.Subscribe({this, &AdsManager::OnClosed});
    Adverts().OnShowFailed.Subscribe({this, &AdsManager::OnShowFailed});
}

void AdsManager::OnStart() {
    Adverts().Initialize(Configuration::Get(APP_KEY));
    Adverts().LoadVideo();
}

void AdsManager::OnPause(bool isPaused) { Adverts().SetPaused(isPaused); }

void AdsManager::OnSdkInitialized() {
    Adverts().ValidateIntegration();
    s_isInitialized = true;
}

void AdsManager::OnRewarded(const Platform::AdInfo& info) {
    // Tells the OnClosed that follows not to treat this video as a failure.
    m_wasRewarded = true;
    Finish(true);
    Guard([&] {
        AnalyticsManager::TriggerAdRevenue(info.Revenue.value_or(0), "USD", info.Network, info.Country, info.AdUnit,
                                           info.Segment, info.EncryptedCpm);
    });
    GameState::Stats().CountAdWatched();
}

void AdsManager::OnClosed() {
    Adverts().LoadVideo();
    // Reads the flag and clears it in one step, so that the next video starts without a reward.
    if (!std::exchange(m_wasRewarded, false)) Finish(false);
}

void AdsManager::OnShowFailed() {
    Adverts().LoadVideo();
    ModalManager::ShowIcon("Failed to show ad\nPlease try again later", m_IconAds);
    Finish(false);
}

void AdsManager::Finish(bool isRewarded) {
    // Both members are emptied before either callback runs. A callback may call ShowAd again, and
    // clearing afterwards would wipe out the pair it has just stored.
    const Action success = std::exchange(m_successCallback, {});
    const Action failure = std::exchange(m_failureCallback, {});
    Guard(isRewarded ? success : failure);
}

} // namespace Velmora::Games::Tidelorn::Game
