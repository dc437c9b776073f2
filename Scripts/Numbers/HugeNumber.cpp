#include "Scripts/Numbers/HugeNumber.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Data/Fields.h"
#include "Scripts/Numbers/HugeNumberHelper.h"

namespace Velmora::Games::Tidelorn::Numbers {

namespace {

constexpr int MAX_PLAIN_EXPONENT = 11;

template <class T>
int ClampToInt(T value) {
    return static_cast<int>(std::clamp<T>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// ClampToInt of the sum taken in 64 bits, in an add and a conditional move.
int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return sum;
}

template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    text = Engine::Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return Engine::ParseNumber<T>(text);
}

std::pair<float, int> ReadParts(std::string_view text) {
    if (text.empty()) return {0.0f, 0};

    const auto split = text.find('e');
    const auto value = ReadNumber<float>(text.substr(0, split));
    const auto exponent = split == std::string_view::npos ? 0 : ReadNumber<int>(text.substr(split + 1));
    if (!value || !std::isfinite(*value) || !exponent) {
        throw Engine::FormatError("String has to be in the format of \"{value}e{exponent}\"");
    }
    return {*value, *exponent};
}

} // namespace

HugeNumber::HugeNumber(int value, int exponent) {
    const auto parts = HugeNumberHelper::DecomposeInt(value);
    m_value = parts.Mantissa;
    m_exponent = ClampToInt(std::int64_t{exponent} + parts.Exponent);
}

HugeNumber::HugeNumber(std::string_view text) {
    const auto [value, exponent] = ReadParts(text);
    *this = {value, exponent};
}

void HugeNumber::Describe(Engine::Fields<HugeNumber>& fields) {
    fields.Add("m_value", &HugeNumber::m_value);
    fields.Add("m_exponent", &HugeNumber::m_exponent);
}

HugeNumber HugeNumber::Normalized(float value, int exponent) {
    const auto parts = HugeNumberHelper::DecomposeFloat(value);
    HugeNumber result;
    result.m_value = parts.Mantissa;
    result.m_exponent = ClampToInt(std::int64_t{exponent} + parts.Exponent);
    return result;
}

void HugeNumber::SetValue(float value) {
    if (value >= 10) throw Engine::OutOfRangeError("Value of HugeNumber has to be smaller than 10");
    m_value = value;
}

HugeNumber& HugeNumber::Set(std::string_view text) {
    const auto [value, exponent] = ReadParts(text);
    SetValue(value);
    m_exponent = exponent;
    return *this;
}

HugeNumber& HugeNumber::RemoveDecimals() {
    constexpr float SCALES[] = {1000, 10, 100};
    if (const int remainder = m_exponent % 3; remainder >= 0) {
        SetValue(std::trunc(m_value * SCALES[remainder]) / SCALES[remainder]);
    }
    return *this;
}

float HugeNumber::ToFloat() const { return IsZero() ? 0 : m_value * std::pow(10.0f, static_cast<float>(m_exponent)); }

int HugeNumber::ToInt() const { return ClampToInt(std::nearbyint(static_cast<double>(ToFloat()))); }

std::string HugeNumber::ToString() const { return IsZero() ? "0e0" : fmt::format("{:.7G}e{}", m_value, m_exponent); }

std::string HugeNumber::ToPlainString(bool showDecimals) const {
    if (IsZero()) return "0";
    if (m_exponent > MAX_PLAIN_EXPONENT) return ToString();

    // The digits that the normal form keeps, and not the float's: 3.7e8 is 370'000'000, not 370'000'005.
    const auto [digits, first] = HugeNumberHelper::EightDigits(m_value);
    const int decimals = showDecimals ? 3 : 0;
    // What is shown, without its point, is digits × 10^shift.
    const std::int64_t shift = std::int64_t{m_exponent} + first - 7 + decimals;
    std::string text = "0";
    if (shift >= 0) {
        text = std::to_string(digits) + std::string(static_cast<std::size_t>(shift), '0');
    } else if (shift > -10) {
        std::int64_t unit = 1;
        for (std::int64_t place = shift; place < 0; ++place) unit *= 10;
        text = std::to_string(digits / unit + (digits % unit * 2 >= unit ? 1 : 0));
    }
    const bool isShownZero = text.find_first_not_of('0') == std::string::npos;

    if (decimals > 0) {
        text.insert(0, static_cast<std::size_t>(std::max<std::int64_t>(0, decimals + 1 - std::ssize(text))), '0');
        text.insert(text.size() - decimals, 1, '.');
    }
    for (auto group = std::min(text.find('.'), text.size()); group > 3;) text.insert(group -= 3, 1, '\'');
    if (text.ends_with(".000")) text.resize(text.size() - 4);
    return IsNegative() && !isShownZero ? '-' + text : text;
}

std::size_t HugeNumber::GetHashCode() const { return std::hash<float>{}(m_value) * 31 + std::hash<int>{}(m_exponent); }

HugeNumber operator+(HugeNumber a, HugeNumber b) {
    if (a.m_exponent < b.m_exponent) std::swap(a, b);
    const std::int64_t gap = std::int64_t{a.m_exponent} - b.m_exponent;

    if (gap > 0 && a.IsZero()) return +b;
    if (gap >= std::ssize(HugeNumberHelper::InvPowersOf10)) return +a;
    return {a.m_value + HugeNumberHelper::InvPowersOf10[static_cast<std::size_t>(gap)] * b.m_value, a.m_exponent};
}

HugeNumber operator*(HugeNumber a, HugeNumber b) {
    const float product = a.m_value * b.m_value;
    const int exponent = ClampToInt(std::int64_t{a.m_exponent} + b.m_exponent);
    // The range is checked on the bits, in one compare: the magnitude's bits order as it does, and NaNs lie above.
    const std::uint32_t magnitudeBits = std::bit_cast<std::uint32_t>(product) & 0x7fff'ffffU;
    constexpr auto ONE = std::bit_cast<std::uint32_t>(1.0f);
    constexpr auto TEN = std::bit_cast<std::uint32_t>(10.0f);
    constexpr auto HUNDRED = std::bit_cast<std::uint32_t>(100.0f);
    // What the constructor would do out here, called by value, so that the result of the usual path stays in registers.
    if (magnitudeBits - ONE >= HUNDRED - ONE) [[unlikely]]
        return HugeNumber::Normalized(product, exponent);

    // Two normal mantissas multiply to [1, 100), where the power is known: the general normalisation's rounding is done
    // without its search for the power. Below 10 that rounding gives the product back, as the constructor keeps it,
    // since floats there lie further apart than eight-digit decimals; so both halves take one path, without a branch
    // that would be mispredicted whenever a product crosses 10. The largest float below 100 rounds to 99'999'992, so
    // nothing carries.
    //
    // The product scaled to eight digits would be exact in a double (24 bits times the 17 of 10^7), with a fraction
    // that is a multiple of 2^-16: no remainder lies between the 15-digit lift and one half, and the rounding is half
    // away from zero, nothing more. That is done in registers, sign and all. Adding 1.5 × 2^52 and taking it away
    // rounds to the nearest whole; scaling by a hair more than the power of ten lifts the magnitude by 1e-7 to 1e-6,
    // far above the scaling's own error (1.1e-8 at most) and far below the step of 2^-16, so that a half goes up and
    // nothing else moves. That whole number is the general rounding's, signed, and goes back down as it does there.
    constexpr double HAIR_ABOVE = 1 + 1e-14;
    constexpr double SCALES[] = {HugeNumberHelper::PowerOf10(7) * HAIR_ABOVE,
                                 HugeNumberHelper::PowerOf10(6) * HAIR_ABOVE};
    constexpr double TO_WHOLE = 0x1.8p52;
    const int isTens = magnitudeBits >= TEN ? 1 : 0;
    const double digits = (static_cast<double>(product) * SCALES[isTens] + TO_WHOLE) - TO_WHOLE;
    HugeNumber result;
    result.m_value = static_cast<float>(digits * 1e-7);
    result.m_exponent = SaturatingAdd(exponent, isTens);
    return result;
}

HugeNumber operator/(HugeNumber a, HugeNumber b) {
    if (a.IsZero()) return {};
    if (b.IsZero()) throw Engine::ArgumentError("Attempted to divide by zero.");
    return {a.m_value / b.m_value, ClampToInt(std::int64_t{a.m_exponent} - b.m_exponent)};
}

std::partial_ordering operator<=>(HugeNumber a, HugeNumber b) {
    const bool mantissasDecide =
        a.IsZero() || b.IsZero() || a.IsNegative() != b.IsNegative() || a.m_exponent == b.m_exponent;
    if (mantissasDecide) return a.m_value <=> b.m_value;
    return a.IsNegative() ? b.m_exponent <=> a.m_exponent : a.m_exponent <=> b.m_exponent;
}

} // namespace Velmora::Games::Tidelorn::Numbers
