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

void Show(TutorialTween& hint, bool isShown, float fadeSeconds) {
    Engine::CanvasGroup& group = hint.CanvasGroup();
    const float alpha = isShown ? 1.0f : 0.0f;
    Tweens::Stop(group);
    if (fadeSeconds > 0.0f) {
        Tweens::Fade(group, alpha, fadeSeconds);
    } else {
        group.SetAlpha(alpha);
    }
    group.SetTakesInput(false);
    hint.StopTween();
    if (isShown) hint.StartTween();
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
    if (std::exchange(m_tutorialTapIsVisible, showsTap) != showsTap) {
        Show(*m_TutorialTapPanel, showsTap, m_TutorialFadeDuration);
        Tweens::Scale(m_TutorialTapPanel->GetTransform(), showsTap ? 1.0f : 0.0f, m_TutorialFadeDuration / 2.0f)
            .Eased(Engine::Ease::InOutBack);
    }
    const bool showsDrag = GameState::Unlocks().ShowIntroOpenContent();
    if (std::exchange(m_tutorialDragIsVisible, showsDrag) != showsDrag) {
        Show(*m_TutorialDragPanel, showsDrag, m_TutorialFadeDuration);
    }
}

void TutorialPanel::OnEnable() {
    m_subscriptions.Add(Core::GameStateEvents::OnUpdatedUnlocks, {this, &TutorialPanel::UpdateTutorials});
    m_subscriptions.Add(PrestigeAgent::OnReset, {this, &TutorialPanel::SetUp});
}

void TutorialPanel::SetUp() {
    m_tutorialTapIsVisible = GameState::Unlocks().ShowIntroFirstTap();
    m_tutorialDragIsVisible = GameState::Unlocks().ShowIntroOpenContent();
    // The tap hint shrank to nothing when it was last dismissed.
    m_TutorialTapPanel->GetTransform().SetLocalScale(1.0f);
    Show(*m_TutorialTapPanel, m_tutorialTapIsVisible, 0.0f);
    Show(*m_TutorialDragPanel, m_tutorialDragIsVisible, 0.0f);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
