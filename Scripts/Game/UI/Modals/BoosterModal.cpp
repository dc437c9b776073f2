/*
 * Shows how long the income boost still runs and extends it by a purchase or an advert. OnCreate
 * wires the buttons, and OnStart builds the agent, with UpdateDisplay as both its callbacks, and
 * draws once. OnFrame renews the time label and redraws the rest when the whole minutes change.
 * UpdateDisplay and the click handlers use m_BoostAgent unchecked, so they need OnStart to have
 * run.
 */
#include "Scripts/Game/UI/Modals/BoosterModal.h"

#include "Scripts/Core/Extensions/DateTimeExtensions.h"
#include "Scripts/Game/Sound/SoundManager.h"
#include "Scripts/Game/UI/Controls/ButtonControl.h"
#include "Scripts/Game/UI/Controls/ButtonResourceControl.h"
#include "Scripts/Game/UI/Controls/ProgressBarControl.h"

namespace Velmora::Games::Tidelorn::Game::UI {
namespace {

// At this multiplier the x3 icon replaces the x2 one, and both advert buttons disappear.
constexpr int HIGHEST_MULTIPLIER = 3;

void PlayBoostSound() { PlaySound(SoundName::SFX_Boost); }

// Rounds down, so 1 hour, 59 minutes and 59 seconds count as 119 minutes. This keeps OnFrame from
// redrawing everything in each frame.
std::chrono::minutes MinutesLeft() { return std::chrono::floor<std::chrono::minutes>(BoostAgent::BoostsTimeLeft()); }

} // namespace

ENGINE_BEHAVIOUR(BoosterModal);

void BoosterModal::Describe(Engine::Fields<BoosterModal>& fields) {
    fields.Add("m_LableText", &BoosterModal::m_TitleText);
    fields.Add("m_ButtonBoostText", &BoosterModal::m_ButtonBoostText);
    fields.Add("m_ButtonAddText", &BoosterModal::m_ButtonAddText);
    fields.Add("m_BoosterIconX2", &BoosterModal::m_BoosterIconX2);
    fields.Add("m_BoosterIconX3", &BoosterModal::m_BoosterIconX3);
    fields.Add("m_CTATransform", &BoosterModal::m_CTATransform);
    fields.Add("m_BoostTransform", &BoosterModal::m_BoostTransform);
    fields.Add("m_BoostLabel", &BoosterModal::m_BoostLabel);
    fields.Add("m_BoostDescription", &BoosterModal::m_BoostDescription);
    fields.Add("m_BoostProgressBar", &BoosterModal::m_BoostProgressBar);
    fields.Add("m_BoostBuyButton", &BoosterModal::m_BoostBuyButton);
    fields.Add("m_BoostAdButton", &BoosterModal::m_BoostAdButton);
    fields.Add("m_BoostFreeButton", &BoosterModal::m_BoostFreeButton);
    fields.Add("m_BoostAdButtonObject", &BoosterModal::m_BoostAdButtonObject);
    fields.Add("m_BoostFreeButtonObject", &BoosterModal::m_BoostFreeButtonObject);
}

void BoosterModal::OnCreate() {
    m_BoostBuyButton->OnClick.Subscribe({this, &BoosterModal::OnBoostBuyClick});
    m_BoostAdButton->OnClick.Subscribe({this, &BoosterModal::OnBoostAdClick});
    // The free button shares the advert's handler, as both lead to WatchAd; UpdateDisplay decides
    // which of the two can be seen.
    m_BoostFreeButton->OnClick.Subscribe({this, &BoosterModal::OnBoostAdClick});
}

void BoosterModal::OnStart() {
    const Engine::Action update{this, &BoosterModal::UpdateDisplay};
    m_BoostAgent.emplace(update, update);
    UpdateDisplay();
}

void BoosterModal::OnDisable() {
    // The agent exists only from OnStart on, so a dialog disabled before that has nothing to
    // dispose of.
    if (m_BoostAgent) m_BoostAgent->Dispose();
}

void BoosterModal::OnFrame() {
    m_BoostLabel->SetValue("time", Core::ToUIString(BoostAgent::BoostsTimeLeft()));
    // The multiplier falls as time passes, and no signal says so.
    if (MinutesLeft() != m_shownTimeLeft) UpdateDisplay();
}

void BoosterModal::UpdateDisplay() {
    const bool isActive = BoostAgent::IsActive();
    const bool isHighest = BoostAgent::Multiplier() == HIGHEST_MULTIPLIER;
    // Stored on every redraw, whatever caused it, so that OnFrame waits for the next change of
    // minute.
    m_shownTimeLeft = MinutesLeft();

    m_CTATransform->SetActive(!isActive);
    m_BoostTransform->SetActive(isActive);
    // Any multiplier but 3 selects the x2 icon, including the one that applies while no boost
    // runs.
    m_BoosterIconX2->SetActive(!isHighest);
    m_BoosterIconX3->SetActive(isHighest);
    m_BoostDescription->SetValue("multiplier", BoostAgent::Multiplier());
    // With 3 hours left of a maximum of 12, 10800 / 43200 fills a quarter of the bar.
    const double share =
        Engine::TotalSeconds(BoostAgent::BoostsTimeLeft()) / Engine::TotalSeconds(BoostAgent::MaxBoostTime());
    m_BoostProgressBar->SetValue(Engine::Clamp01(static_cast<float>(share)));

    const Engine::LocalizedText& label = isActive ? m_ButtonBoostText : m_ButtonAddText;
    m_BoostBuyButton->SetText(label.With("value", "4h"));
    m_BoostBuyButton->SetResourceCost(m_BoostAgent->Cost());
    m_BoostAdButton->SetText(label.With("value", "2h"));
    m_BoostFreeButton->SetText(label.With("value", "2h"));
    m_BoostAdButtonObject->SetActive(!isHighest && !BoostAgent::IsFree());
    m_BoostFreeButtonObject->SetActive(!isHighest && BoostAgent::IsFree());
}

void BoosterModal::OnBoostBuyClick() {
    TapGuard::Hold tap = m_taps.Accept();
    if (!tap) return;
    const bool isBought = m_BoostAgent->Buy();
    // Released on both outcomes, since Buy has already answered; only the sound depends on
    // success.
    tap.Release();
    if (isBought) PlayBoostSound();
}

void BoosterModal::OnBoostAdClick() {
    TapGuard::Hold tap = m_taps.Accept();
    if (!tap) return;
    // The hold moves into the callback and so outlives this method, staying taken while the advert
    // runs. The lambda is mutable because it releases its own captured hold.
    m_BoostAgent->WatchAd({this, [tap = std::move(tap)]() mutable { tap.Release(); }}, &PlayBoostSound);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
