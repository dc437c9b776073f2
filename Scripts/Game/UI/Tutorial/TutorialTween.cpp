/*
 * Runs looping swings of scale and height on the images of the tutorial hints. Each StartTween
 * first calls the shared StopTween, and the helpers then put every image back to its rest pose
 * before new tweens begin, so a hint can be started again while it is still moving.
 */
#include "Scripts/Game/UI/Tutorial/TutorialTween.h"

#include "Engine/Tween/Tween.h"

namespace Velmora::Games::Tidelorn::Game::UI {

using Engine::Tweens;

namespace {

void Swing(Engine::Tween tween) { tween.Eased(Engine::Ease::InOutSine).Loop(Engine::Looping::BackAndForth); }

void Pulse(const Engine::Image& image, float scale, float seconds) {
    // StopTween leaves an image in mid-swing, so without this reset a restarted pulse would begin
    // from a leftover scale.
    image.GetTransform().SetLocalScale(1.0f);
    Swing(Tweens::Scale(image.GetTransform(), scale, seconds));
}

void Rise(const Engine::Image& arrow, float y, float scale) {
    arrow.GetTransform().SetLocalPosition({});
    Swing(Tweens::MoveLocalY(arrow.GetTransform(), y, 1.0f));
    // One swing of the scale takes 0.7 seconds and one of the height 1.0, so the two drift in and
    // out of step.
    Pulse(arrow, scale, 0.7f);
}

} // namespace

ENGINE_BEHAVIOUR(TutorialTween1);
ENGINE_BEHAVIOUR(TutorialTween2);

void TutorialTween::StopTween() {
    for (const auto* image : GetObject().GetAllInChildren<Engine::Image>()) Tweens::Stop(image->GetTransform());
}

void TutorialTween1::Describe(Engine::Fields<TutorialTween1>& fields) {
    fields.Add("m_Tutorial1Center", &TutorialTween1::m_Tutorial1Center);
    fields.Add("m_Tutorial1Outer", &TutorialTween1::m_Tutorial1Outer);
}

void TutorialTween1::StartTween() {
    StopTween();
    Pulse(*m_Tutorial1Center, 1.1f, 0.7f);
    Pulse(*m_Tutorial1Outer, 1.1f, 1.0f);
}

void TutorialTween2::Describe(Engine::Fields<TutorialTween2>& fields) {
    fields.Add("m_Tutorial2Top", &TutorialTween2::m_Tutorial2Top);
    fields.Add("m_Tutorial2Middle", &TutorialTween2::m_Tutorial2Middle);
    fields.Add("m_Tutorial2Bottom", &TutorialTween2::m_Tutorial2Bottom);
}

void TutorialTween2::StartTween() {
    StopTween();
    Rise(*m_Tutorial2Top, 0.01f, 1.06f);
    // A target below 1 makes this arrow shrink as it rises, while the top one grows.
    Rise(*m_Tutorial2Middle, 0.02f, 0.96f);
    Rise(*m_Tutorial2Bottom, 0.03f, 0.86f);
}

} // namespace Velmora::Games::Tidelorn::Game::UI
