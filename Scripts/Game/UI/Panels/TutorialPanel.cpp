/*
 * Shows and hides the two hints as the unlocks change. UpdateTutorials compares the unlocks with
 * the stored flags and animates only a hint whose state has flipped. SetUp, which runs at the
 * start and after PrestigeAgent's reset, takes the state over without a fade. On both paths the
 * flags have to be written before the pulse methods run, because those look at nothing else.
 */
#include "Scripts/Game/UI/Panels/TutorialPanel.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Core/Static/GameStateEvents.h"
#include "Scripts/Game/Agents/PrestigeAgent.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Core::GameState;
using Engine::Tweens;

namespace {

float AlphaFor(bool isVisible) { return isVisible ? 1.0f : 0.0f; }

// A fade that is still running has to stop first, or it would go on writing over the alpha set
// here. The hint takes no input even at full alpha, so it does not catch the gesture it asks for.
void ShowAtOnce(Engine::CanvasGroup& hint, bool isVisible) {
    Tweens::Stop(hint);
    hint.SetAlpha(AlphaFor(isVisible));
    hint.SetTakesInput(false);
}

} // namespace

ENGINE_BEHAVIOUR(TutorialPanel);

void TutorialPanel::Describe(Engine::Fields<TutorialPanel>& fields) {
    fields.Add("m_TutorialTapPanel", &TutorialPanel::m_TutorialTapPanel);
    fields.Add("m_TutorialDragPanel", &TutorialPanel::m_TutorialDragPanel);
    fields.Add("m_TutorialFadeDuration", &TutorialPanel::m_TutorialFadeDuration);
}

void TutorialPanel::UpdateTutorials() {
    const bool showsTap = GameState::Unlocks().ShowIntroFirstTap();
    // std::exchange stores the new state and returns the old one. From false to true the hint
    // fades to 1; from true to true the block is skipped, and a fade under way is left alone.
    if (std::exchange(m_tutorialTapIsVisible, showsTap) != showsTap) {
        Tweens::Fade(m_TutorialTapPanel->CanvasGroup(), AlphaFor(showsTap), m_TutorialFadeDuration);
        // The scale takes half the time of the fade, 0.25 s at the default duration of 0.5 s, so a
        // dismissed hint has shrunk away before its fade ends.
        Tweens::Scale(m_TutorialTapPanel->GetTransform(), showsTap ? 1.0f : 0.0f, m_TutorialFadeDuration / 2.0f)
            .Eased(Engine::Ease::InOutBack);
        UpdateTutorialTapVisibility();
    }
    const bool showsDrag = GameState::Unlocks().ShowIntroOpenContent();
    if (std::exchange(m_tutorialDragIsVisible, showsDrag) != showsDrag) {
        Tweens::Fade(m_TutorialDragPanel->CanvasGroup(), AlphaFor(showsDrag), m_TutorialFadeDuration);
        UpdateTutorialDragVisibility();
    }
}

void TutorialPanel::UpdateTutorialTapVisibility() {
    m_tutorialTapIsVisible ? m_TutorialTapPanel->StartTween() : m_TutorialTapPanel->StopTween();
}

void TutorialPanel::UpdateTutorialDragVisibility() {
    m_tutorialDragIsVisible ? m_TutorialDragPanel->StartTween() : m_TutorialDragPanel->StopTween();
}

void TutorialPanel::OnEnable() {
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, &TutorialPanel::UpdateTutorials});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &TutorialPanel::SetUp});
}

void TutorialPanel::SetUp() {
    // Writing the flags directly means that the next UpdateTutorials sees a difference only if the
    // unlocks have changed since.
    m_tutorialTapIsVisible = GameState::Unlocks().ShowIntroFirstTap();
    m_tutorialDragIsVisible = GameState::Unlocks().ShowIntroOpenContent();
    // The tap hint shrank to nothing when it was last dismissed.
    m_TutorialTapPanel->GetTransform().SetLocalScale(1.0f);
    ShowAtOnce(m_TutorialTapPanel->CanvasGroup(), m_tutorialTapIsVisible);
    ShowAtOnce(m_TutorialDragPanel->CanvasGroup(), m_tutorialDragIsVisible);
    UpdateTutorialTapVisibility();
    UpdateTutorialDragVisibility();
}

} // namespace Velmora::Games::Tidelorn::Game::UI
