#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Game/Manager/Manager.h"

namespace Platform {
struct AdInfo;
}

namespace Velmora::Games::Tidelorn::Game {

/// Keeps one rewarded video loaded, and shows it for whichever feature offers a reward for watching.
class AdsManager final : public Manager<AdsManager> {
public:
    static void Describe(Engine::Fields<AdsManager>& fields);

    /// Exactly one of the two runs, once, unless a later call replaces them first. Closing the video early is a
    /// failure.
    void ShowAd(Engine::Action successCallback, Engine::Action failureCallback);
    /// The same, as soon as the manager is initialised.
    static void ShowAdWhenReady(Engine::Action successCallback, Engine::Action failureCallback);

private:
    void AfterAwake() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;

    void OnSdkInitialized();
    void OnRewarded(const Platform::AdInfo& info);
    void OnClosed();
    void OnShowFailed();

    /// Forgets both callbacks, and runs the one that fits.
    void Finish(bool isRewarded);

    Engine::Action m_successCallback;
    Engine::Action m_failureCallback;
    bool m_wasRewarded = false;
    Engine::Sprite m_IconAds;
};

} // namespace Velmora::Games::Tidelorn::Game
