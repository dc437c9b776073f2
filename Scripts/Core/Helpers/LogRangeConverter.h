#pragma once

#include <cmath>

namespace Velmora::Games::Tidelorn::Core {

/// Maps 0, 0.5 and 1 to three values along an exponential curve, and back. The centre must not lie exactly half way.
struct LogRangeConverter {
    LogRangeConverter(float min, float center, float max) : minValue(min), maxValue(max) {
        const float bend = min - 2 * center + max;
        a = (min * max - center * center) / bend;
        b = (center - min) * (center - min) / bend;
        c = 2 * std::log((max - center) / (center - min));
    }

    float ToRange(float value01) const { return a + b * std::exp(c * value01); }
    float ToNormalized(float rangeValue) const { return std::log((rangeValue - a) / b) / c; }

    float minValue, maxValue, a, b, c;
};

} // namespace Velmora::Games::Tidelorn::Core
