#pragma once

#include <array>
#include <cstddef>

#include "Scripts/Numbers/HugeNumber.h"

/// What HugeNumber is built from: its normalisation, its short display form, and its operators as named functions.
namespace Velmora::Games::Tidelorn::Numbers::HugeNumberHelper {

struct Decomposition {
    float Mantissa = 0;
    int Exponent = 0;

    bool operator==(const Decomposition&) const = default;
};

struct Digits {
    int Whole = 0;
    int Exponent = 0;
};

inline constexpr int LOWEST_POWER_OF_10 = -45;
inline constexpr int HIGHEST_POWER_OF_10 = 52;

/// The powers of ten that normalising scales by, as doubles.
inline constexpr auto POWERS_OF_10 = [] {
    std::array<double, HIGHEST_POWER_OF_10 - LOWEST_POWER_OF_10 + 1> powers{};
    long double power = 1e-45L;
    for (double& entry : powers) {
        entry = static_cast<double>(power);
        power *= 10;
    }
    return powers;
}();

constexpr double PowerOf10(int exponent) {
    return POWERS_OF_10[static_cast<std::size_t>(exponent - LOWEST_POWER_OF_10)];
}

/// The eight digits of a magnitude scaled to [10'000'000, 100'000'000): rounded to 15 digits first, which lifts a
/// remainder from just below one half up to it, and then half away from zero. A carry gives 100'000'000.
constexpr int RoundToEightDigits(double scaled) {
    constexpr double CARRY_FROM = 0.5 - 0.5e-7;
    const auto digits = static_cast<int>(scaled);
    return digits + (scaled - digits >= CARRY_FROM ? 1 : 0);
}

/// Scales the smaller addend of a sum, by the gap between the exponents.
inline constexpr std::array InvPowersOf10 = {1.0f, 1e-1f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f};

/// The value's decimal digits rounded to 15 and then, half away from zero, to 8. A value that is not finite is logged
/// and gives zero. `tidelorn-normalization` checks this against the same rule done in text, for every float.
Decomposition DecomposeFloat(float value);
/// The eight significant digits of the normal form as a whole number, and the exponent of the first: 0.1f gives
/// 10'000'000 and -1. A carry leaves 100'000'000. Zero and a value that is not finite give no digits.
Digits EightDigits(float value);
/// The mantissa is not normalised again after rounding to float, so it can be exactly 10.
Decomposition DecomposeInt(int value);

/// The digits shown before a unit suffix: 1.2345e4 gives "12.345". `ignoreZeros` keeps a trailing ".000".
std::string Beautify(HugeNumber value, bool ignoreZeros);

inline HugeNumber Parse(std::string_view text) { return HugeNumber{}.Set(text); }

inline HugeNumber Add(HugeNumber a, HugeNumber b) { return a + b; }
inline HugeNumber Subtract(HugeNumber a, HugeNumber b) { return a - b; }
inline HugeNumber Multiply(HugeNumber a, HugeNumber b) { return a * b; }
inline HugeNumber Divide(HugeNumber a, HugeNumber b) { return a / b; }

inline bool GreaterThan(HugeNumber a, HugeNumber b) { return a > b; }
inline bool LessThan(HugeNumber a, HugeNumber b) { return a < b; }
inline bool GreaterThanOrEqual(HugeNumber a, HugeNumber b) { return a >= b; }
inline bool LessThanOrEqual(HugeNumber a, HugeNumber b) { return a <= b; }

} // namespace Velmora::Games::Tidelorn::Numbers::HugeNumberHelper
