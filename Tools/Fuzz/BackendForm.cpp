#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include "Backend/Server.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tools/Fuzz/Targets.h"

namespace Fuzz {
namespace {

/// Two characters at least, or the HTTP library takes the form for malformed.
constexpr std::string_view BOUNDARY = "tide";

constexpr std::string_view WHOLE =
    "--tide\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\n\r\n"
    "--tide\r\nContent-Disposition: form-data; name=\"type\"\r\n\r\nBug\r\n"
    "--tide\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\n\r\n"
    "--tide\r\nContent-Disposition: form-data; name=\"message\"\r\n\r\n\r\n"
    "--tide\r\nContent-Disposition: form-data; name=\"stacktrace\"\r\n\r\n\r\n"
    "--tide\r\nContent-Disposition: form-data; name=\"screenshot\"\r\n\r\n"
    "\x89PNG\r\n\x1a\n\r\n--tide--\r\n";

/// A backend on the loopback interface, which reads the forms with the HTTP library's reader of multipart bodies.
class Site {
public:
    /// A whole report is kept. That also sets the crypto library up on the store's thread before this site's end is
    /// registered, so the thread ends before the library cleans up at exit, and leaves nothing that looks like a leak.
    Site() { Require(Send(WHOLE).starts_with("HTTP/1.1 200"), "the backend keeps a whole report"); }

    /// The whole reply to a POST of the form.
    std::string Send(std::string_view form) const {
        std::string request = fmt::format(
            "POST /feedback HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
            "Content-Type: multipart/form-data; boundary={}\r\nContent-Length: {}\r\n\r\n",
            BOUNDARY, form.size());
        request += form;

        const int connection = Connect();
        for (std::string_view left = request; !left.empty();) {
            const ssize_t sent = send(connection, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) break;
            left.remove_prefix(static_cast<std::size_t>(sent));
        }
        // The request is whole, so the server answers it and then hangs up.
        std::string reply;
        std::array<char, 4096> buffer;
        // The fuzzer's own alarm for slow inputs interrupts a read now and then.
        for (ssize_t size;
             (size = read(connection, buffer.data(), buffer.size())) > 0 || (size < 0 && errno == EINTR);) {
            if (size > 0) reply.append(buffer.data(), static_cast<std::size_t>(size));
        }
        close(connection);
        return reply;
    }

private:
    int Connect() const {
        const sockaddr_in address{
            AF_INET, htons(static_cast<std::uint16_t>(m_server.Port())), {htonl(INADDR_LOOPBACK)}, {}};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // Or the closed connections would use up the ports.
        const linger notAtAll{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &notAtAll, sizeof notAtAll);
        while (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            Require(errno == EINTR, "the backend is still listening");
        }
        return connection;
    }

    Tests::TemporaryFolder m_folder;
    Backend::Server m_server{{
        .Folder = m_folder.Path(),
        .Now = [] { return std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12); },
        .OnError = [](const std::string& error) { Require(false, "no form makes the backend fail: " + error); },
    }};
};

} // namespace

void BackendForm(std::string_view input) {
    static const Site SITE;
    const std::string reply = SITE.Send(input);
    Require(reply.starts_with("HTTP/1.1 2") || reply.starts_with("HTTP/1.1 4"),
            "the backend keeps or refuses every form, but answered: " + reply.substr(0, reply.find("\r\n\r\n")));
}

} // namespace Fuzz
