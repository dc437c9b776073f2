#pragma once

#include "Engine/Scene/Transform.h"

namespace Velmora::Games::Tidelorn::Game {

/// How controls answer a finger.
class FeedbackHelper {
public:
    /// The control gives way for a moment. Pressed again, it starts over from its full size.
    static void SuccessButton(Engine::Transform& button);
};

} // namespace Velmora::Games::Tidelorn::Game
