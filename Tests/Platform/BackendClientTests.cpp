/*
 * Checks that a bad address in the environment stops the client while it is initialized, with a
 * message that names the variable and the problem. Each bad case gets a client of its own, and a
 * well-formed address must then pass.
 */
#include "Platform/BackendClient.h"

#include <tuple>

#include "Engine/Core/Exception.h"
#include "Tests/Common/Environment.h"
#include "Tests/Support/EngineTest.h"

namespace Platform {

namespace {

using testing::HasSubstr;

class BackendAddress : public EngineTest {};

TEST_F(BackendAddress, IsCheckedWhereItIsSetAndWhereItIsCalled) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"http://127.0.0.1:99999", nullptr, "TIDELORN_BACKEND_URL has a port that is not a number from 1 to 65535"},
        {"https://example.org", "gopher://example.org/v1", "TIDELORN_CLOUD_API_URL has the scheme gopher"},
        // The address that is called is built on the one that is set, but the one that is set is named.
        {"http://", nullptr, "TIDELORN_BACKEND_URL names no host"},
    };
    for (const auto& [backend, api, problem] : cases) {
        // A null leaves the variable unset, so that the address to call is built on the backend's.
        const Tests::Environment environment{{"TIDELORN_BACKEND_URL", backend}, {"TIDELORN_CLOUD_API_URL", api}};
        // Made outside the lambda, so the expected exception has to come from the initialization
        // and not from the constructor.
        BackendClient client("device");
        EXPECT_THAT([&] { Await(client.Initialize()); }, testing::ThrowsMessage<Engine::Exception>(HasSubstr(problem)))
            << backend;
    }
    const Tests::Environment environment{{"TIDELORN_BACKEND_URL", "http://127.0.0.1:8080"}};
    BackendClient client("device");
    EXPECT_NO_THROW(Await(client.Initialize()));
}

} // namespace

} // namespace Platform
