#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class Fields;
}

namespace Velmora::Games::Tidelorn::Numbers {

/// An amount of any magnitude: a float mantissa times a power of ten. Every result is normalised, so that the mantissa
/// is zero or has a magnitude in [1, 10), and keeps eight significant digits at most.
///
/// A zero keeps whatever exponent it came with, and equality compares the fields: ask IsZero(), not `== 0`.
class HugeNumber {
public:
    constexpr HugeNumber() = default;
    HugeNumber(float value, int exponent = 0) : m_value(value), m_exponent(exponent) {
        // Floats in this range lie further apart than eight-digit decimals, so rounding would not change them.
        const float magnitude = value < 0 ? -value : value;
        if (!(magnitude >= 1 && magnitude < 10)) *this = Normalized(value, exponent);
    }
    HugeNumber(int value, int exponent = 0);
    /// Reads "{value}e{exponent}" and normalises it.
    explicit HugeNumber(std::string_view text);

    static void Describe(Engine::Fields<HugeNumber>& fields);
    /// Lets a scene give a number as "2.5e3".
    static HugeNumber FromText(std::string_view text) { return HugeNumber(text); }

    float Value() const { return m_value; }
    /// Stores the mantissa as it is; throws if it is 10 or more.
    void SetValue(float value);
    int Exponent() const { return m_exponent; }
    void SetExponent(int exponent) { m_exponent = exponent; }
    /// Reads "{value}e{exponent}" without normalising.
    HugeNumber& Set(std::string_view text);

    bool IsZero() const { return m_value == 0; }
    bool IsNegative() const { return m_value < 0; }
    bool IsDecimal() const { return m_exponent < 0; }

    /// Cuts the mantissa to what the short display form can show.
    HugeNumber& RemoveDecimals();

    float ToFloat() const;
    /// Rounds half to even, and clamps to the range of int.
    int ToInt() const;
    explicit operator float() const { return ToFloat(); }
    explicit operator int() const { return ToInt(); }

    /// "1.5e3".
    std::string ToString() const;
    /// "1'500", or ToString() from a million millions up.
    std::string ToPlainString(bool showDecimals) const;

    bool Equals(HugeNumber other) const { return *this == other; }
    std::size_t GetHashCode() const;

    HugeNumber operator+() const { return {m_value, m_exponent}; }
    HugeNumber operator-() const { return {-m_value, m_exponent}; }
    HugeNumber& operator+=(HugeNumber other) { return *this = *this + other; }
    HugeNumber& operator-=(HugeNumber other) { return *this = *this - other; }
    HugeNumber& operator*=(HugeNumber other) { return *this = *this * other; }
    HugeNumber& operator/=(HugeNumber other) { return *this = *this / other; }

    /// An addend eight or more powers of ten below the other is dropped.
    friend HugeNumber operator+(HugeNumber a, HugeNumber b);
    friend HugeNumber operator-(HugeNumber a, HugeNumber b) { return a + -b; }
    friend HugeNumber operator*(HugeNumber a, HugeNumber b);
    /// Throws if only the divisor is zero.
    friend HugeNumber operator/(HugeNumber a, HugeNumber b);

    friend std::partial_ordering operator<=>(HugeNumber a, HugeNumber b);
    friend bool operator==(HugeNumber a, HugeNumber b) {
        return a.m_value == b.m_value && a.m_exponent == b.m_exponent;
    }
    /// The scalar is not normalised first: only numbers with the exponent 0 can equal one.
    friend bool operator==(HugeNumber a, float b) { return a.m_value == b && a.m_exponent == 0; }
    friend bool operator==(HugeNumber a, int b) { return a == static_cast<float>(b); }

private:
    static HugeNumber Normalized(float value, int exponent);

    float m_value = 0;
    int m_exponent = 0;
};

} // namespace Velmora::Games::Tidelorn::Numbers

template <>
struct std::hash<Velmora::Games::Tidelorn::Numbers::HugeNumber> {
    std::size_t operator()(Velmora::Games::Tidelorn::Numbers::HugeNumber number) const { return number.GetHashCode(); }
};
