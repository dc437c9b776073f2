#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// A hint that pulses while it shows.
class TutorialTween : public SuperBehaviour {
public:
    Engine::CanvasGroup& CanvasGroup() const { return GetObject().Require<Engine::CanvasGroup>(); }

    virtual void StartTween() = 0;
    /// Leaves the images as they are at this moment.
    void StopTween();
};

/// Two rings that ask for a tap.
class TutorialTween1 final : public TutorialTween {
public:
    static void Describe(Engine::Fields<TutorialTween1>& fields);

    void StartTween() override;

private:
    Engine::Ref<Engine::Image> m_Tutorial1Center, m_Tutorial1Outer;
};

/// Three arrows that ask for an upward drag. They rise by hundredths of a unit, so the scene scales their parents up.
class TutorialTween2 final : public TutorialTween {
public:
    static void Describe(Engine::Fields<TutorialTween2>& fields);

    void StartTween() override;

private:
    Engine::Ref<Engine::Image> m_Tutorial2Top, m_Tutorial2Middle, m_Tutorial2Bottom;
};

} // namespace Velmora::Games::Tidelorn::Game::UI
