/*
 * Checks how a form's boundary is read from its content type and how its body is split into named
 * values. Malformed input is expected to raise `Refusal`.
 */
#include "Backend/MultipartForm.h"

#include <gmock/gmock.h>

#include "Backend/Message.h"

namespace Backend {
namespace {

using Form = std::map<std::string, std::string>;

TEST(MultipartForm, ReadsTheBoundaryOfAFormAlone) {
    EXPECT_EQ(MultipartBoundary("multipart/form-data; boundary=abc"), "abc");
    EXPECT_EQ(MultipartBoundary("Multipart/Form-Data;BOUNDARY=\"a b;c\"; charset=utf-8"), "a b;c");
    EXPECT_EQ(MultipartBoundary("application/json"), std::nullopt);
    EXPECT_EQ(MultipartBoundary("multipart/form-data-ish; boundary=abc"), std::nullopt);
    // No boundary, an empty one, an unclosed quote, and one of 71 characters, where 70 is the most
    // that the MIME standard allows.
    for (const char* type :
         {"multipart/form-data", "multipart/form-data; boundary=", "multipart/form-data; boundary=\"x",
          "multipart/form-data; boundary="
          "12345678901234567890123456789012345678901234567890123456789012345678901"}) {
        EXPECT_THROW(MultipartBoundary(type), Refusal) << type;
    }
}

TEST(MultipartForm, TakesEachPartWholeAndTheFirstOfARepeatedName) {
    // The first body's picture holds a line of two dashes, which is no boundary, and keeps its own
    // line break; the one before --B-- belongs to the delimiter. The second body has a preamble,
    // spaces after the boundary, an escaped quote in the name and an empty value. A lone closing
    // delimiter is an empty form.
    const std::pair<std::string, Form> cases[] = {
        {"--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--B\r\n"
         "content-disposition: form-data; name=\"shot\"; filename=\"../x.png\"\r\nContent-Type: image/png\r\n\r\n"
         "\x89PNG\r\n--\r\n\r\n--B--\r\n",
         {{"a", "1"}, {"shot", "\x89PNG\r\n--\r\n"}}},
        {"the preamble\r\n--B  \r\nContent-Disposition: form-data; name=\"q\\\"d\"\r\n\r\n\r\n--B--", {{"q\"d", ""}}},
        {"--B\r\nContent-Disposition: form-data; name=a\r\n\r\nfirst\r\n--B\r\n"
         "Content-Disposition: form-data; name=\"a\"\r\n\r\nsecond\r\n--B--",
         {{"a", "first"}}},
        {"--B--", {}},
    };
    for (const auto& [body, form] : cases) EXPECT_EQ(ReadMultipartForm("B", body), form) << body;
}

TEST(MultipartForm, RefusesAFormThatIsNotWhole) {
    // Among the reasons to refuse are a foreign boundary, a missing close, a missing name, a line
    // without a colon and an unclosed quote.
    const char* cases[] = {
        "",
        "--C\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--C--",
        "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1",
        "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--B",
        "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--Bx\r\n",
        "--B\r\nContent-Disposition: form-data; name=\"a\"",
        "--B\r\nContent-Disposition: form-data\r\n\r\n1\r\n--B--",
        "--B\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\n1\r\n--B--",
        "--B\r\n\r\n1\r\n--B--",
        "--B\r\nno colon\r\n\r\n1\r\n--B--",
        "--B\r\nContent-Disposition: form-data; name=\"a\r\n\r\n1\r\n--B--",
    };
    for (const char* body : cases) EXPECT_THROW(ReadMultipartForm("B", body), Refusal) << body;

    std::string many;
    // The 65 parts share one name, so it is the parts that are counted and not the resulting
    // fields.
    for (int part = 0; part < 65; ++part) many += "--B\r\nContent-Disposition: form-data; name=a\r\n\r\n\r\n";
    EXPECT_THROW(ReadMultipartForm("B", many + "--B--"), Refusal);
}

} // namespace
} // namespace Backend
