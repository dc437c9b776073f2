/*
 * Splits floats and ints into a decimal mantissa and exponent, and prints the leading digits of a
 * HugeNumber. A float is scaled in double to an eight-digit whole number and then brought back
 * below 10. An int is divided directly by its leading power of ten.
 */
#include "Scripts/Numbers/HugeNumberHelper.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Velmora::Games::Tidelorn::Numbers::HugeNumberHelper {

namespace {

// The magnitude must be positive, as a sign bit would end up in the shifted exponent. 1000 has the
// binary exponent 9 and the estimate 2, and it reaches 10^3, so the result is 3.
int DecimalExponent(double magnitude) {
    const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    const int estimate = (binaryExponent * 1233) >> 12; // times log10(2), rounded down: right, or one too low
    return estimate + (magnitude >= PowerOf10(estimate + 1) ? 1 : 0);
}

} // namespace

Decomposition DecomposeFloat(float value) {
    if (value == 0) return {};
    if (!std::isfinite(value)) [[unlikely]] {
        Engine::Log::Error("Failed to decompose mantissa and exponent for value: {} [Index of 'e' not found]", value);
        return {};
    }

    const auto [digits, exponent] = EightDigits(value);
    // A carry would make the mantissa exactly 10, so it becomes 1 with the next exponent.
    if (digits == 100'000'000) return {std::copysign(1.0f, value), exponent + 1};
    return {std::copysign(static_cast<float>(digits * 1e-7), value), exponent};
}

Digits EightDigits(float value) {
    if (value == 0 || !std::isfinite(value)) return {};
    const double magnitude = std::abs(value);
    const int exponent = DecimalExponent(magnitude);
    return {RoundToEightDigits(magnitude * PowerOf10(7 - exponent)), exponent};
}

Decomposition DecomposeInt(int value) {
    if (value == 0) return {};
    // Widened before abs, since the lowest int has no positive counterpart.
    const int exponent = DecimalExponent(std::abs(static_cast<double>(value)));
    return {static_cast<float>(value / PowerOf10(exponent)), exponent};
}

std::string Beautify(HugeNumber value, bool ignoreZeros) {
    // The remainder keeps the exponent's sign: 2.5e-4 is scaled by 10^-1 to 0.25.
    const float scaled = value.Value() * static_cast<float>(PowerOf10(value.Exponent() % 3));
    std::string text = fmt::format("{:.7G}", scaled);

    // Cuts without rounding: 1.2345 ends as 1.234.
    if (const auto point = text.find('.'); point != std::string::npos) text = text.substr(0, point + 4);
    if (!ignoreZeros && text.ends_with(".000")) text.resize(text.size() - 4);
    return text;
}

} // namespace Velmora::Games::Tidelorn::Numbers::HugeNumberHelper
