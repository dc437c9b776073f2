#pragma once

namespace Engine {

/// How a motion gathers speed (In) and loses it (Out). Back overshoots before it settles.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    OutQuint,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack
};

/// The share of the way that is covered when a share `t` of the time has passed: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace Engine
