/*
 * Checks percent-encoding both ways, and that malformed escapes are refused.
 */
#include "Support/Url.h"

#include <gtest/gtest.h>

namespace Support {
namespace {

TEST(Url, EncodesAllButUnreservedCharactersAndDecodesThemAgain) {
    const std::string text = "../X?Y#Z é+~_-%";
    // The é is two bytes in UTF-8, hence two escapes.
    EXPECT_EQ(PercentEncode(text), "..%2FX%3FY%23Z%20%C3%A9%2B~_-%25");
    EXPECT_EQ(PercentDecode(PercentEncode(text)), text);
    for (const char* malformed : {"%", "%2", "%2G", "%-1"}) EXPECT_EQ(PercentDecode(malformed), std::nullopt);
}

} // namespace
} // namespace Support
