#include "Scripts/Game/Effects/FeedbackHelper.h"

#include "Engine/Tween/Tween.h"

namespace Velmora::Games::Tidelorn::Game {

void FeedbackHelper::SuccessButton(Engine::Transform& button) {
    // Buttons are wide, so they give less across than up and down.
    const Engine::Vec2 give{-0.06f, -0.1f};
    button.SetLocalScale(1.0f);
    Engine::Tweens::Stop(button);
    Engine::Tweens::PunchScale(button, give, 0.2f);
}

} // namespace Velmora::Games::Tidelorn::Game
