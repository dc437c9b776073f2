#pragma once

#include <cmath>

#include "Engine/Core/Exception.h"
#include "Scripts/Numbers/HugeNumber.h"

/// Float functions applied to the mantissa. Only Pow, and Sqrt of an even exponent, give the function of the whole
/// number.
namespace Velmora::Games::Tidelorn::Numbers::HugeNumberMath {

inline HugeNumber Exp(HugeNumber a) { return {std::exp(a.Value()), a.Exponent()}; }
inline HugeNumber Log10(HugeNumber a) { return {std::log10(a.Value()), a.Exponent()}; }
inline HugeNumber Log(HugeNumber a) { return {std::log(a.Value()), a.Exponent()}; }
inline HugeNumber Pow(HugeNumber a, int n) { return {std::pow(a.Value(), static_cast<float>(n)), n * a.Exponent()}; }

inline HugeNumber Sqrt(HugeNumber a) {
    if (a.IsNegative()) throw Engine::ArgumentError("Input to Sqrt must be a non-negative number");
    return {std::sqrt(a.Value()), a.Exponent() / 2};
}

} // namespace Velmora::Games::Tidelorn::Numbers::HugeNumberMath
