/*
 * Plays a simulated rewarded video and raises the events that callers wait for. ShowVideo starts
 * Play, which runs the card frame by frame in RunCard and then reports either a reward and a
 * close, or a failure. Each attempt clears the loaded flag, so LoadVideo must be called again
 * before the next.
 */
#include "Platform/Adverts/HouseAdverts.h"

#include "Engine/Async/Waits.h"
#include "Engine/Time/Clock.h"
#include "Platform/Adverts/AdvertCard.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr float VIDEO_SECONDS = 5;
constexpr float EARLY_CLOSE_SECONDS = 0.5f;

} // namespace

void HouseAdverts::Initialize(const std::string&) { ReportInitialized(); }

void HouseAdverts::ShowVideo() {
    // A call made while a video is still showing is ignored, so two cards never overlap.
    if (!std::exchange(m_isShowing, true)) Play();
}

Task<> HouseAdverts::ReportInitialized() {
    co_await NextFrame();
    OnInitialized.Invoke();
}

Task<> HouseAdverts::Play() {
    // Waiting a frame keeps the events from being raised inside the caller's own ShowVideo.
    co_await NextFrame();
    const bool canShow = IsVideoAvailable() && s_outcome != AdvertOutcome::Fail;
    const bool isWatched = canShow && co_await RunCard();
    // Cleared before the events, so a handler can load and show the next video at once.
    m_isLoaded = m_isShowing = false;

    if (isWatched) OnRewarded.Invoke({.Network = NAME, .AdUnit = "rewarded_video"});
    if (canShow) {
        OnClosed.Invoke();
    } else {
        OnShowFailed.Invoke("The video could not be played");
    }
}

Task<bool> HouseAdverts::RunCard() {
    const Ref<AdvertCard> card = AdvertCard::Open();
    const float length = s_outcome == AdvertOutcome::Close ? EARLY_CLOSE_SECONDS : VIDEO_SECONDS;
    float seconds = 0;
    while (card && card->IsOpen() && seconds < length) {
        // Measured against the full length even when the card closes early; that run ends at about
        // 0.5 of 5 seconds and so earns nothing.
        card->ShowProgress(seconds, VIDEO_SECONDS);
        co_await NextFrame();
        if (!m_isPaused) seconds += Clock::UnscaledDeltaTime();
    }
    if (card) card->Close();
    co_return seconds >= VIDEO_SECONDS;
}

} // namespace Platform
