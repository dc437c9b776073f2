/*
 * Pins down the arithmetic and the text forms of a number kept as a float mantissa and an int
 * exponent, and of the typed amount built on it. Several tests hand rows of results to one helper
 * that compares the two stored fields, because equality and order follow different rules here.
 * Normalisation and multiplication are also compared over many values with a second way of
 * computing the same result.
 */
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "Engine/Data/Fields.h"
#include "Scripts/Numbers/HugeNumberHelper.h"
#include "Scripts/Numbers/HugeNumberMath.h"
#include "Scripts/Numbers/Resource.h"
#include "Tools/Normalization/TextNormalization.h"

namespace Velmora::Games::Tidelorn::Numbers {
namespace {

using H = HugeNumber;

// Compares the raw fields, so a number held as 12 and 2 would fail against 1.2 and 3 although the
// value is the same. Floats are compared with ==, which takes -0 for 0.
void ExpectFields(std::initializer_list<std::tuple<HugeNumber, float, int>> cases) {
    for (int row = 0; const auto& [number, mantissa, exponent] : cases) {
        EXPECT_EQ(std::pair(number.Value(), number.Exponent()), std::pair(mantissa, exponent)) << "row " << row++;
    }
}

TEST(HugeNumber, NormalisesWhatItIsBuiltFrom) {
    // A mantissa may come out as 10: 99'999'999 is 9.9999999 with exponent 7, and that mantissa
    // rounds to the float 10 without moving the exponent. Zero keeps the exponent it is given, and
    // infinity becomes zero.
    ExpectFields({{H(1234.5f), 1.2345f, 3},
                  {H(0.0f, 5), 0, 5},
                  {H(0.1f), 1, -1},
                  {H(-0.5f), -5, -1},
                  {H(-5), -5, 0},
                  {H(12, 2), 1.2f, 3},
                  {H(1000), 1, 3},
                  {H(99'999'999), 10, 7},
                  {H(INT_MIN), -2.147483648f, 9},
                  {H("25e3"), 2.5f, 4},
                  {H(INFINITY, 3), 0, 3}});
}

TEST(HugeNumber, NormalisesAsTheTextRuleDoes) {
    const auto check = [](std::uint32_t bits) {
        const auto value = std::bit_cast<float>(bits);
        const auto [mantissa, exponent] = Tools::DecomposeThroughText(value);
        ExpectFields({{H(value), mantissa, exponent}, {H(-value), -mantissa, exponent}});
    };
    for (std::uint32_t bits = 1; bits < 0x7f800000 && !HasFailure(); bits += 20'011) check(bits);
    // Tries two floats on either side of each power of ten, where the exponent changes. At -44 the
    // bit pattern is 7, so subtracting 2 stays in range; 1e-45 has the pattern 1 and would wrap.
    for (int power = -44; power <= 38; ++power) {
        for (std::uint32_t offset = 0; offset < 5; ++offset) {
            check(std::bit_cast<std::uint32_t>(static_cast<float>(std::pow(10.0, power))) + offset - 2);
        }
    }
    check(std::bit_cast<std::uint32_t>(10.0078125f)); // a tie at the ninth digit
}

TEST(HugeNumber, Computes) {
    // Nine tens added to 1e9 disappear although a plain float sum, 1 + 0.00000009, would round up
    // to 1.0000001: an addend eight exponents lower is dropped, one seven lower still counts. A
    // zero with a high exponent does not swamp the other addend.
    ExpectFields({{H(9, 3) + H(2, 3), 1.1f, 4},
                  {H(1, 0) + H(1, 3), 1.001f, 3},
                  {H(1, 8) + H(1, 1), 1.0000001f, 8},
                  {H(1, 9) + H(9, 1), 1, 9},
                  {H(3, 2) - H(3, 2), 0, 2},
                  {H(0, 17) + H(2, 3), 2, 3},
                  {1 - H(1.5f), -5, -1},
                  {H(2, 3) * H(5, 4), 1, 8},
                  {H(0, 3) * H(5, 4), 0, 7},
                  {H(5, INT_MAX) * H(5, INT_MAX), 2.5f, INT_MAX},
                  {H(0, 5) / H(), 0, 0},
                  {1 / H(4), 2.5f, -1},
                  {HugeNumberMath::Pow(H(4, 2), 2), 1.6f, 5},
                  {HugeNumberMath::Sqrt(H(4, 3)), 2, 1}});
    EXPECT_THROW(H(1) / H(0, 9), Engine::ArgumentError);
}

TEST(HugeNumber, MultipliesAsTheGeneralNormalisationOfTheProductDoes) {
    // Adds the exponents in 64 bits, since two of INT_MAX would overflow an int, then clamps the
    // sum and lets the constructor normalise.
    const auto generally = [](H a, H b) {
        const std::int64_t exponent = std::int64_t{a.Exponent()} + b.Exponent();
        return H(a.Value() * b.Value(), static_cast<int>(std::clamp<std::int64_t>(exponent, INT_MIN, INT_MAX)));
    };
    const auto check = [&](H a, H b) {
        const H product = a * b;
        const H expected = generally(a, b);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(product.Value()), std::bit_cast<std::uint32_t>(expected.Value()))
            << a.ToString() << " times " << b.ToString();
        EXPECT_EQ(product.Exponent(), expected.Exponent()) << a.ToString() << " times " << b.ToString();
    };
    // Around 10 and 100, signs, zeros, clamped exponents, and mantissas that no normal form has.
    const H pairs[][2] = {{H(2), H(5)},
                          {H(3.1622776f), H(3.1622777f)},
                          {H(3.1622777f), H(3.1622778f)},
                          {H(9.9999999f), H(9.9999999f)},
                          {H(3.3333333f, 4), H(3.3333333f, -9)},
                          {H(1.0000001f), H(9.9999999f)},
                          {H(5.00390625f), H(2)}, // 10.0078125, a tie at the ninth digit
                          {H(-5.00390625f), H(2)},
                          {H(-2.5f), H(4)},
                          {H(-9.5f), H(-9.5f)},
                          {H(0, 3), H(7, 4)},
                          {H(-0.0f, 3), H(7, 4)},
                          {H(5, INT_MAX), H(5, INT_MAX)},
                          {H(5, INT_MAX), H(1)},
                          {H(5, INT_MIN), H(5, INT_MIN)},
                          {H(1, INT_MIN), H(1, INT_MIN)},
                          {H().Set("0.5e3"), H().Set("0.5e1")},
                          {H().Set("-30e2"), H(3)},
                          {H().Set("-25"), H(-4)}};
    for (const auto& [a, b] : pairs) check(a, b);
    // Clamping comes before the carry: the exponents of two INT_MIN operands sum to INT_MIN after
    // clamping, then 25 becomes 2.5 and adds one.
    ExpectFields({{H(2) * H(5), 1, 1}, {H(-2.5f) * H(4), -1, 1}, {H(5, INT_MIN) * H(5, INT_MIN), 2.5f, INT_MIN + 1}});

    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1, 10);
    for (int pair = 0; pair < 100'000 && !HasFailure(); ++pair) {
        // Since 50, 7 and 3 share no factor, each combination of the two exponents and the sign
        // turns up within 1'050 pairs.
        check(H(mantissa(random), pair % 50 - 25), H(pair % 3 == 0 ? -mantissa(random) : mantissa(random), pair % 7));
    }
}

TEST(HugeNumber, RemovesTheDecimalsThatAreNotShown) {
    // Exponents 3, 4 and 5 leave three, one and two decimals of the mantissa: 12'345.6 becomes
    // 12'000 and 123'456 becomes 123'000.
    const auto cut = [](int exponent) { return H(1.23456f, exponent).RemoveDecimals(); };
    ExpectFields({{cut(3), 1.234f, 3}, {cut(4), 1.2f, 4}, {cut(5), 1.23f, 5}, {cut(-1), 1.23456f, -1}});
}

TEST(HugeNumber, OrdersByValueButEqualsByFields) {
    const H ascending[] = {H(-1, 5), H(-9, 4), H(-3, 4), H(-1, -2), H(0, 6), H(5, -3), H(3, 2), H(4, 2), H(1, 5)};
    for (const H& a : ascending) {
        // The array is sorted, so the order of two addresses in it is the expected order of the
        // numbers.
        for (const H& b : ascending) EXPECT_EQ(a <=> b, &a <=> &b) << a.ToString() << " and " << b.ToString();
    }

    // Two zeros with different exponents are neither less nor greater, yet unequal, so != does not
    // imply an order.
    EXPECT_TRUE(H(0, 6) >= H() && H(0, 6) <= H() && H(0, 6) != H() && H(0, 6) != 0 && H() == 0);
    EXPECT_TRUE(H(5) == 5 && H(5, 1) != 50 && H(5, 1) > 49);
}

TEST(HugeNumber, RoundsHalfToEvenAndClampsAsAnInt) {
    const std::pair<H, int> cases[] = {{2.5f, 2},    {3.5f, 4}, {-2.5f, -2}, {H(1, 12), INT_MAX}, {H(-1, 99), INT_MIN},
                                       {H(0, 99), 0}};
    for (const auto& [number, whole] : cases) EXPECT_EQ(number.ToInt(), whole);
}

TEST(HugeNumber, WritesItsThreeTextForms) {
    using HugeNumberHelper::Beautify;
    // Beautify cuts 12.345678 thousand to 12.345, where rounding would give 12.346; its flag keeps
    // the zeros of 1.000.
    const std::pair<std::string, std::string_view> cases[] = {{H(0, 7).ToString(), "0e0"},
                                                              {H(1.5f, 3).ToString(), "1.5e3"},
                                                              {Beautify(H(1.2345678f, 4), false), "12.345"},
                                                              {Beautify(H(1.0001f, 3), false), "1"},
                                                              {Beautify(H(1.0001f, 3), true), "1.000"},
                                                              {Beautify(H(-1.5f, 2), false), "-150"},
                                                              {Beautify(H(5, -1), false), "0.5"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(HugeNumber, WritesThePlainFormWithTheDigitsOfTheNormalForm) {
    using HugeNumberHelper::Parse;
    // Digits come from the short decimal form of the mantissa: the float 1.0000001f is really
    // about 1.00000012, yet it shows as 100'000'010'000 and not as 100'000'011'921. From 1e12 on
    // the scientific form takes over.
    const std::tuple<H, bool, std::string_view> cases[] = {
        {H(1.2345678f, 7), false, "12'345'678"},
        {H(3.7f, 8), false, "370'000'000"},
        {H(1.1f, 2), false, "110"},
        {H(5, 6), false, "5'000'000"},
        {H(5, 6), true, "5'000'000"},
        {H(-5, 5), true, "-500'000"},
        {H(1.5f), true, "1.500"},
        {H(1.2345678f, 3), true, "1'234.568"},
        // Halves go away from zero, at the last place shown.
        {H(2.5f), false, "3"},
        {H(-2.5f), false, "-3"},
        {H(1.2345f), true, "1.235"},
        {H(5, -4), true, "0.001"},
        {H(-5, -4), true, "-0.001"},
        {H(4.9f, -4), true, "0"},
        {H(-4.9f, -4), true, "0"},
        {H(5, -1), false, "1"},
        {H(1, -7), true, "0"},
        {H(1, -99), true, "0"},
        {H(0, 20), true, "0"},
        // Set keeps a mantissa that is not normal.
        {Parse("-12"), false, "-12"},
        {Parse("0.5e3"), true, "500"},
        {H(9.999999f, 11), false, "999'999'900'000"},
        {H(1.0000001f, 11), false, "100'000'010'000"},
        {H(-1, 11), false, "-100'000'000'000"},
        {H(1, 12), false, "1e12"},
        {H(-1.5f, 12), true, "-1.5e12"},
    };
    for (const auto& [number, showDecimals, text] : cases) {
        EXPECT_EQ(number.ToPlainString(showDecimals), text) << number.ToString() << (showDecimals ? " with" : "");
    }
}

TEST(HugeNumber, ReadsOnlyWellFormedText) {
    using HugeNumberHelper::Parse;
    // A lowercase e parts mantissa from exponent, while an uppercase E belongs to the mantissa:
    // 5E-1e+2 reads as 0.5 with exponent 2, and 1E99 below is a mantissa beyond the range of a
    // float.
    ExpectFields({{Parse("2.5e3"), 2.5f, 3}, {Parse("-12"), -12, 0}, {Parse("5E-1e+2"), 0.5f, 2}, {Parse(""), 0, 0}});

    H number = 7;
    // Set refuses a mantissa of 25, while the constructor turned the same text into 2.5e4.
    EXPECT_THROW(number.Set("25e3"), Engine::OutOfRangeError);
    for (const char* text : {"1e2e3", "nan", "-inf", "1.5x", "1e3x", "1e", "e3", "1e2.5", "1E99", " "}) {
        EXPECT_THROW(number.Set(text), Engine::FormatError) << text;
    }
    EXPECT_TRUE(number == 7);
}

TEST(Resource, KeepsTheTypeOfItsFirstTypedOperand) {
    const Resource price(ResourceType::Currency, 5);
    const Resource energy = 3;
    EXPECT_TRUE(price + energy == Resource(ResourceType::Currency, 8));
    EXPECT_TRUE(energy + price == Resource(ResourceType::Energy, 8));
    EXPECT_TRUE(H(2) - price == Resource(ResourceType::Currency, -3));
    EXPECT_TRUE(10 / price * 1.5f == Resource(ResourceType::Currency, 3));
    // Amount and type both count for equality between resources; order, and equality with a bare
    // number, look at the amount alone.
    EXPECT_TRUE(price != Resource(5) && price >= Resource(5) && price > 4 && H(6) > price && 5 == price);
}

TEST(Resource, IsStoredFieldForField) {
    const Resource stored(ResourceType::Permacoin, H(1.0000001f, 40));
    // The type is stored as its number, so reordering ResourceType would change the meaning of
    // stored text.
    const std::string text = R"({"m_ResourceType":2,"m_Amount":{"m_value":1.0000001,"m_exponent":40}})";
    EXPECT_EQ(Engine::ToJson(stored), text);
    EXPECT_TRUE(Engine::FromJson<Resource>(text) == stored);
}

} // namespace
} // namespace Velmora::Games::Tidelorn::Numbers
