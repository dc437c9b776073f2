/*
 * Reads two numbers from a text split at the first bar, and checks them and the results of their
 * arithmetic. Text that does not parse is dropped without complaint. Check holds each number to
 * its normal form and to reading back from its own text, and the last lines compare the two with
 * each other.
 */
#include "Engine/Core/Exception.h"
#include "Scripts/Core/Extensions/ResourceExtensions.h"
#include "Scripts/Numbers/Resource.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {
namespace {

using namespace Velmora::Games::Tidelorn;
using Numbers::HugeNumber;

/// There the exponent stops growing, and sums no longer add up.
bool IsAtLimit(HugeNumber number) { return number.Exponent() == std::numeric_limits<int>::max(); }

void Check(HugeNumber number) {
    const float magnitude = std::abs(number.Value());
    // Rounding to a float can leave exactly 10.
    Require(magnitude == 0 || (magnitude >= 1 && magnitude <= 10), "a result is normalised");

    const HugeNumber reread(number.ToString());
    // Compares by ratio, as magnitudes vary widely: 1.5 may come back as 1.50001. Zero is left out
    // because it can't be divided by.
    Require(number.IsZero() || IsAtLimit(number) || std::abs((reread / number).ToFloat() - 1) < 1e-5f,
            "its text reads back");

    using enum Numbers::ResourceType;
    for (const auto type : {Energy, Size, Currency, Permacoin}) {
        Require(!Core::ResourceExtensions::ToStringSync({type, number}).empty(), "it can be shown");
    }
    // The results are not used; the calls only have to return.
    number.ToPlainString(true);
    number.ToInt();
    if (magnitude < 10) number.RemoveDecimals();
}

} // namespace

void NumberText(std::string_view input) {
    const std::size_t bar = std::min(input.find('|'), input.size());
    HugeNumber a, b;
    try {
        a = HugeNumber(input.substr(0, bar));
        b = HugeNumber(input.substr(std::min(bar + 1, input.size())));
    } catch (const Engine::FormatError&) {
        return;
    }
    // A zero divisor is never divided by; b itself takes the quotient's place.
    for (const HugeNumber result : {a, b, a + b, a - b, a * b, b.IsZero() ? b : a / b}) Check(result);
    Require((a < b) == (b > a), "the order is the same from both sides");
    Require(a < b || IsAtLimit(b) || !(a - b).IsNegative(), "paying what one can afford leaves no debt");
}

} // namespace Fuzz
