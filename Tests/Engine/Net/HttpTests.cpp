/*
 * Checks which addresses the HTTP client accepts, how it words its refusals, and how a request
 * ends on a redirect, at its time-out or when aborted. The address tests run through tables of
 * addresses and expected answers. The others send real requests to scripted servers, whose
 * handlers decide what the client meets.
 */
#include "Engine/Net/Http.h"

#include <future>

#include <gmock/gmock.h>

#include "Tests/Common/ScriptedServer.h"

namespace Engine {

namespace {

using namespace std::chrono_literals;

TEST(Http, AllowsPlainHttpOnlyOnThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/", true},
        {"http://127.0.0.1:8080/a", true},
        {"http://localhost/", true},
        {"http://[::1]:1/", true},
        {"http://example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},
        {"http://192.168.0.1/", false},
        {"file://localhost/etc/passwd", false},
        {"", false},
    };
    for (const auto& [url, isSecure] : cases) EXPECT_EQ(Http::IsSecure(url), isSecure) << url;
    EXPECT_THAT(Http::SendAndWait({.Url = "file:///dev/null"}).Error(), testing::HasSubstr("HTTPS"));
}

TEST(Http, SaysWhatIsWrongWithAnAddress) {
    // An empty problem means that the address is accepted. An address without "://" is not taken
    // apart any further, even if it has a host and a port.
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/v1", ""},
        {"http://127.0.0.1:8080/v1", ""},
        {"http://127.0.0.1:99999/v1", "has a port that is not a number from 1 to 65535"},
        {"http://127.0.0.1:0/v1", "has a port that is not a number from 1 to 65535"},
        {"http://localhost:port/v1", "has a port that is not a number from 1 to 65535"},
        {"http://", "names no host"},
        {"https://:8080/v1", "names no host"},
        {"https://[::1/v1", "has a malformed host name"},
        {"ftp://example.org/v1", "has the scheme ftp, where it must be HTTPS, or HTTP on this machine"},
        {"gopher2://example.org/v1", "has the scheme gopher2, where it must be HTTPS, or HTTP on this machine"},
        {"127.0.0.1:8080/v1", "is not an address, such as https://example.org"},
        {"not an address at all", "is not an address, such as https://example.org"},
        {"", "is not an address, such as https://example.org"},
        {"http://example.org/v1", "is plain HTTP to another machine, where it must be HTTPS"},
    };
    for (const auto& [url, problem] : cases) EXPECT_EQ(Http::AddressProblem(url), problem) << url;
}

TEST(Http, DoesNotCarryATokenAlongARedirect) {
    const Tests::ScriptedServer elsewhere(200);
    // Declared after elsewhere, which its handler refers to, so it is destroyed first.
    const Tests::ScriptedServer server(
        [&](const auto&, auto& response) { response.set_redirect(elsewhere.Address()); });
    // The redirect is not followed but becomes the error, under its status text.
    EXPECT_EQ(Http::SendAndWait({.Url = server.Address(), .BearerToken = "secret"}).Error(), "Found");
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
}

TEST(Http, GivesUpOnASilentServerAtTheTimeOutOrWhenAborted) {
    std::promise<void> release;
    // A shared future, because the handler runs for both requests and each has to wait on the same
    // promise.
    const Tests::ScriptedServer server([released = release.get_future().share()](const auto& request, auto&) {
        if (request.path == "/abort") Http::AbortAll();
        released.wait();
    });
    EXPECT_FALSE(Http::SendAndWait({.Url = server.Address(), .Timeout = 50ms}).IsAnswered());
    // The time-out is far longer than the test should take, so it is the abort, called from the
    // handler while the request is under way, that ends it.
    EXPECT_THAT(Http::SendAndWait({.Url = server.Address() + "/abort", .Timeout = 1min}).Error(),
                testing::HasSubstr("aborted"));
    // The handlers are still waiting here. Without this they would wait until the promise is
    // destroyed, which comes only after the server's own destruction.
    release.set_value();
}

} // namespace

} // namespace Engine
