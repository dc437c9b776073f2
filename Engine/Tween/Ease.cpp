/*
 * Shapes progress over time with a handful of accelerating curves. Out mirrors such a curve to
 * make it slow down, and InOut joins a half-sized curve to its mirror image. Evaluate settles both
 * ends before it picks a curve.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Acceleration = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
// Starts at 2^-10, about 0.001, instead of 0; Evaluate's test of the ends supplies the exact 0.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

// The exponent is a template argument so that each power has the plain signature of an
// Acceleration.
template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

/// Dips a tenth of the way below the start.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
/// Twice as deep, for the curve that is squeezed into half the way.
float DeepBack(float t) { return t * t * (3.59491f * t - 2.59491f); }

// With Power<2> at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
float Out(Acceleration in, float t) { return 1 - in(1 - t); }
// With Power<2>, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
float InOut(Acceleration in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

} // namespace

float Evaluate(Ease ease, float t) {
    // Times outside 0 to 1 are held at the ends, for overshooting curves too.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::OutQuad: return Out(Power<2>, t);
        case Ease::InOutQuad: return InOut(Power<2>, t);
        case Ease::OutCubic: return Out(Power<3>, t);
        case Ease::InOutCubic: return InOut(Power<3>, t);
        case Ease::InQuart: return Power<4>(t);
        case Ease::OutQuart: return Out(Power<4>, t);
        case Ease::OutQuint: return Out(Power<5>, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(DeepBack, t);
    }
    return t;
}

} // namespace Engine
