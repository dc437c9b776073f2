#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

namespace Velmora::Games::Tidelorn::Game {

/// Stops tweens where they are. Those of a destroyed target need no stopping: they end with it.
class TweenHelper {
public:
    /// Takes references and pointers, skips the empty ones, and lets a scene object stand for its transform.
    static void Kill(const auto&... targets) { ((targets ? Stop(*targets) : void()), ...); }

private:
    static void Stop(const Engine::Owner& target) { Engine::Tweens::Stop(target); }
    static void Stop(const Engine::Object& object) { Stop(object.GetTransform()); }
};

} // namespace Velmora::Games::Tidelorn::Game
