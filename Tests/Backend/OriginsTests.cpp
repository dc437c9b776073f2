/*
 * Checks which Host and Origin headers a backend lets in when it is given two public addresses. A
 * foreign host is expected to give 421 and a foreign origin 403.
 */
#include "Backend/Origins.h"

#include <gtest/gtest.h>

namespace Backend {
namespace {

// An empty string leaves the header out. 200 stands for a check that did not throw.
int StatusOf(const Origins& origins, const std::string& host, const std::string& origin) {
    Request request;
    if (!host.empty()) request.Headers["host"] = host;
    if (!origin.empty()) request.Headers["origin"] = origin;
    try {
        origins.Check(request);
        return 200;
    } catch (const Refusal& refusal) {
        return refusal.StatusCode();
    }
}

TEST(Origins, LetInTheBackendsOwnPagesAndProgramsButNoOtherSite) {
    // The capital letter and the closing slash must not matter, as the cases below write this site
    // in lower case and without one.
    const Origins origins({"https://Tidelorn.example.org/", "http://10.0.0.5:8080"});
    struct Case {
        std::string Host;
        std::string Origin;
        int Status;
    };
    // An origin must match in scheme, host and port. A port left out counts as the scheme's own:
    // 443 is taken for the https site, while the http site without its 8080 is refused. A missing
    // origin passes if the host does.
    const Case cases[] = {
        {"127.0.0.1:8470", "", 200},
        {"", "", 200},
        {"127.0.0.1:8470", "http://127.0.0.1:8470", 200},
        {"LocalHost:8470", "http://localhost:8470", 200},
        {"[::1]:8470", "", 200},
        {"127.0.0.1:8470", "http://127.0.0.1:8080", 403},
        {"127.0.0.1:8470", "https://127.0.0.1:8470", 403},
        {"127.0.0.1:8470", "https://elsewhere.example", 403},
        {"127.0.0.1:8470", "null", 403},
        {"", "http://127.0.0.1:8470", 403},
        {"elsewhere.example:8470", "", 421},
        {"elsewhere.example:8470", "http://elsewhere.example:8470", 421},
        {"127.0.0.1.elsewhere.example", "", 421},
        {"localhost:84x0", "", 421},
        {"127.0.0.1:8470, elsewhere.example", "", 421},
        // Behind a proxy, which may pass on the Host that it was sent, or its own.
        {"tidelorn.example.org", "https://tidelorn.example.org", 200},
        {"tidelorn.example.org:443", "", 200},
        {"127.0.0.1:8470", "https://tidelorn.example.org", 200},
        {"tidelorn.example.org", "http://tidelorn.example.org", 403},
        {"tidelorn.example.org:8443", "", 421},
        {"10.0.0.5:8080", "http://10.0.0.5:8080", 200},
        {"10.0.0.5", "", 421},
    };
    for (const auto& [host, origin, status] : cases) {
        EXPECT_EQ(StatusOf(origins, host, origin), status) << host << " " << origin;
    }
}

TEST(Origins, TakeOnlyAddressesOfSites) {
    for (const char* url : {"tidelorn.example.org", "ftp://tidelorn.example.org", "https://", "https://a.org/path",
                            "https://user@a.org"}) {
        EXPECT_THROW(Origins({url}), std::invalid_argument) << url;
    }
}

} // namespace
} // namespace Backend
