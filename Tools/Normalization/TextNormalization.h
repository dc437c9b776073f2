#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Scripts/Numbers/HugeNumberHelper.h"

namespace Tools {

/// The rule of normalisation done the plain, slow way, through decimal text: the yardstick for the numeric version.
inline Velmora::Games::Tidelorn::Numbers::HugeNumberHelper::Decomposition DecomposeThroughText(float value) {
    if (value == 0) return {};

    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::abs(static_cast<double>(value))); // d.dddddddddddddde+xx
    int exponent = std::atoi(buffer + 17);
    std::string mantissa(buffer, 9);

    bool carry = buffer[9] >= '5';
    for (auto digit = mantissa.rbegin(); carry && digit != mantissa.rend(); ++digit) {
        if (*digit == '.') continue;
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    if (carry) {
        mantissa = "1.0";
        ++exponent;
    }
    return {std::copysign(std::strtof(mantissa.c_str(), nullptr), value), exponent};
}

} // namespace Tools
