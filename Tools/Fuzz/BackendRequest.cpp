/*
 * Sends each input as raw bytes to a real server on the loopback interface, so that the server's
 * own reading of the request is exercised as well. The first input starts the server and signs a
 * player in; later ones share both, along with whatever earlier requests stored. Ask fills in the
 * placeholders, sends the request and reads until the server hangs up. The reply to an input is
 * not examined: the server's OnError callback is what reports a failure.
 */
#include <arpa/inet.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include "Backend/Server.h"
#include "Support/Files.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {
namespace {

constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

std::string_view BodyOf(std::string_view message) {
    const std::size_t end = message.find(END_OF_HEAD);
    return end == message.npos ? "" : message.substr(end + END_OF_HEAD.size());
}

// Replaces the first occurrence only, and leaves a text without the name as it is.
void Replace(std::string& text, std::string_view name, std::string_view value) {
    if (const std::size_t at = text.find(name); at != text.npos) text.replace(at, name.size(), value);
}

/// A backend on the loopback interface, and a player who is signed in to it.
class Site {
public:
    Site() {
        Support::Files::Write(m_folder / "codes.json", R"({"GIFT": {"tokenRewards": "GoldLootbox*1"}})");
        const std::string reply =
            Ask("POST /v1/auth/anonymous HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: $LENGTH\r\n\r\n"
                R"({"device": "a-secret-that-no-input-is-likely-to-guess"})");
        const auto session = nlohmann::json::parse(BodyOf(reply));
        m_player = session.at("playerId");
        m_token = session.at("accessToken");
    }

    std::string Ask(std::string request) const {
        Replace(request, "$PLAYER", m_player);
        Replace(request, "$TOKEN", m_token);
        // Comes last, because the player and token may stand in the body and change its size. A
        // body of 7 bytes puts "7" in place of $LENGTH.
        Replace(request, "$LENGTH", std::to_string(BodyOf(request).size()));

        const int connection = Connect();
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        // The server does not answer a client that has hung up, but would wait for the rest of half a request.
        pollfd answer{connection, POLLIN};
        // Waits 5 ms for an answer, then closes just the sending side, so the server sees the end
        // of the request while its reply can still be read. During the sign-in there is no token
        // yet, and the wait has no limit.
        if (poll(&answer, 1, m_token.empty() ? -1 : 5) == 0) shutdown(connection, SHUT_WR);
        std::string reply;
        std::array<char, 4096> buffer;
        for (ssize_t size; (size = read(connection, buffer.data(), buffer.size())) > 0;) {
            reply.append(buffer.data(), size);
        }
        close(connection);
        return reply;
    }

private:
    int Connect() const {
        const sockaddr_in address{AF_INET, htons(m_server.Port()), {htonl(INADDR_LOOPBACK)}};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // Or the closed connections would use up the ports.
        const linger notAtAll{1, 0};
        // With a linger time of zero, close resets the connection, so its port does not stay
        // behind in TIME_WAIT.
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &notAtAll, sizeof notAtAll);
        while (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            Require(errno == EINTR, "the backend is still listening");
        }
        return connection;
    }

    // Declared before the server, so the folder exists when the server starts and is removed only
    // after it has stopped.
    Tests::TemporaryFolder m_folder;
    Backend::Server m_server{{
        .Folder = m_folder.Path(),
        .ServiceToken = "service",
        .OnError = [](const std::string& error) { Require(false, "no request makes the backend fail: " + error); },
    }};
    std::string m_player;
    std::string m_token;
};

} // namespace

void BackendRequest(std::string_view input) {
    static const Site SITE;
    SITE.Ask(std::string(input));
}

} // namespace Fuzz
