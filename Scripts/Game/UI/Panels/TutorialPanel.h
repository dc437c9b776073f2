#pragma once

#include "Scripts/Game/UI/Tutorial/TutorialTween.h"
#include "Scripts/ORM/Wrappers/Signals/Subscriptions.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Shows a new player's two hints, to tap the water and to pull the panel open, for as long as each is due.
class TutorialPanel final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<TutorialPanel>& fields);

    void UpdateTutorials();
    /// These start or stop a hint's pulse.
    void UpdateTutorialTapVisibility();
    void UpdateTutorialDragVisibility();

private:
    void OnEnable() override;
    void OnDisable() override { m_subscriptions.Clear(); }
    void OnStart() override { SetUp(); }
    void SetUp();

    bool m_tutorialTapIsVisible = false;
    bool m_tutorialDragIsVisible = false;
    ORM::Subscriptions m_subscriptions;

    Engine::Ref<TutorialTween1> m_TutorialTapPanel;
    Engine::Ref<TutorialTween2> m_TutorialDragPanel;
    float m_TutorialFadeDuration = 0.5f;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
