/*
 * Checks that a request head is parsed up to its blank line, with a bare line feed accepted and
 * field names put in lower case.
 */
#include "Backend/RequestHead.h"

#include <gmock/gmock.h>

namespace Backend {
namespace {

TEST(RequestHead, NamesHeaderFieldsInLowerCaseAndJoinsRepeatedOnes) {
    const RequestHead head = RequestHead::Parse(
        "PUT /a%20b?c=d HTTP/1.0\nHost:127.0.0.1:80\r\nX-Twice: one \r\nx-twice:\t two\r\nEmpty:\r\n\r\nIgnored: "
        "1\r\n");
    EXPECT_EQ(head.Method, "PUT");
    EXPECT_EQ(head.Target, "/a%20b?c=d");
    EXPECT_EQ(head.Headers,
              (std::map<std::string, std::string>{{"empty", ""}, {"host", "127.0.0.1:80"}, {"x-twice", "one, two"}}));
    EXPECT_EQ(head.Header("x-twice"), "one, two");
    // Names are looked up exactly as given, so callers must ask in lower case.
    EXPECT_EQ(head.Header("X-Twice"), std::nullopt);
}

} // namespace
} // namespace Backend
