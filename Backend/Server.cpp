#include "Backend/Server.h"

#include <algorithm>
#include <cerrno>
#include <ranges>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Backend/MultipartForm.h"
#include "Support/Url.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t THREAD_COUNT = 4;
/// Well under the usual limit of open files, and far above what one game and its players need.
constexpr std::size_t MAX_CONNECTIONS = 128;
constexpr std::size_t ACCEPTS_PER_TURN = 64;
constexpr auto ACCEPT_PAUSE = 100ms;
constexpr int INTERNAL_ERROR = 500;

std::vector<std::string> SplitPath(std::string_view target) {
    std::vector<std::string> path;
    for (const auto part : target.substr(0, target.find('?')) | std::views::split('/')) {
        const auto segment = Support::PercentDecode({part.begin(), part.end()});
        if (!segment) throw Refusal(Status::BadRequest, "The address is malformed.");
        if (!segment->empty()) path.push_back(*segment);
    }
    return path;
}

Request Unwrap(Connection::Arrival&& arrival) {
    const RequestHead& head = arrival.Head;
    if (head.Header("transfer-encoding")) throw Refusal(Status::LengthRequired, "The body must state its length.");
    if (head.Header("content-encoding")) throw Refusal(Status::UnsupportedEncoding, "The body must be plain.");

    Request request;
    request.Method = head.Method;
    request.Path = SplitPath(head.Target);
    constexpr std::string_view scheme = "Bearer ";
    if (const auto credentials = head.Header("authorization"); credentials && credentials->starts_with(scheme)) {
        request.BearerToken = credentials->substr(scheme.size());
    }
    if (const auto type = head.Header("content-type")) {
        if (const auto boundary = MultipartBoundary(*type)) request.Form = ReadMultipartForm(*boundary, arrival.Body);
    }
    request.Body = std::move(arrival.Body);
    request.Headers = std::move(arrival.Head.Headers);
    request.PeerAddress = std::move(arrival.PeerAddress);
    return request;
}

int OpenListener(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) return -1;
    // Lets a restarted backend take its port back at once; without SO_REUSEPORT, a second one still cannot share it.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, HOST, &address.sin_addr);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

int PortOf(int listener) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

Server::Server(const Options& options)
    : m_service(options), m_onError(options.OnError), m_budget(Connection::BUFFER_BUDGET_BYTES) {
    m_listener = OpenListener(options.Port);
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_listener < 0 || m_wake < 0) {
        CloseSockets();
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", HOST, options.Port));
    }
    m_port = PortOf(m_listener);
    m_loop = std::thread([this] { Serve(); });
    for (std::size_t i = 0; i < THREAD_COUNT; ++i) m_workers.emplace_back([this] { Work(); });
}

Server::~Server() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_arrived.notify_all();
    Wake();
    m_loop.join();
    for (std::thread& worker : m_workers) worker.join();
    CloseSockets();
}

std::string Server::Address() const { return fmt::format("http://{}:{}", HOST, m_port); }

void Server::Serve() {
    std::vector<pollfd> polled;
    std::vector<std::uint64_t> owners;
    for (Clock::time_point now = Clock::now(); DeliverReplies(now); now = Clock::now()) {
        const Clock::time_point next = DropLate(now);
        const bool accepts = now >= m_acceptPausedUntil;

        polled.assign({{m_wake, POLLIN, 0}, {accepts ? m_listener : -1, POLLIN, 0}});
        owners.assign(2, 0);
        for (const auto& [id, connection] : m_connections) {
            if (const short events = connection.Events()) {
                polled.push_back({connection.Socket(), events, 0});
                owners.push_back(id);
            }
        }
        const Clock::time_point until = accepts ? next : std::min(next, m_acceptPausedUntil);
        int wait = -1;
        if (until != Clock::time_point::max()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
            wait = static_cast<int>(std::clamp<std::int64_t>(left, 0, 60'000));
        }
        if (poll(polled.data(), polled.size(), wait) < 0) continue;

        now = Clock::now();
        if (polled[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
        }
        if (polled[1].revents != 0) Accept(now);
        for (std::size_t i = 2; i < polled.size(); ++i) {
            const auto connection = m_connections.find(owners[i]);
            if (polled[i].revents == 0 || connection == m_connections.end()) continue;
            try {
                if (auto arrival = connection->second.Progress(now)) {
                    {
                        const std::scoped_lock lock(m_mutex);
                        m_requests.emplace_back(connection->first, std::move(*arrival));
                    }
                    m_arrived.notify_one();
                }
            } catch (const std::exception& error) {
                m_onError(error.what());
                connection->second.Close();
            }
        }
    }
    m_connections.clear();
}

bool Server::DeliverReplies(Clock::time_point now) {
    std::vector<std::pair<std::uint64_t, Reply>> replies;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_isStopping) return false;
        replies.swap(m_replies);
    }
    for (const auto& [id, reply] : replies) {
        if (const auto connection = m_connections.find(id); connection != m_connections.end()) {
            connection->second.Answer(reply, now);
        }
    }
    return true;
}

Server::Clock::time_point Server::DropLate(Clock::time_point now) {
    Clock::time_point next = Clock::time_point::max();
    for (auto connection = m_connections.begin(); connection != m_connections.end();) {
        if (now >= connection->second.Deadline()) connection->second.Close();
        if (connection->second.IsClosed()) {
            connection = m_connections.erase(connection);
        } else {
            next = std::min(next, connection->second.Deadline());
            ++connection;
        }
    }
    return next;
}

void Server::Accept(Clock::time_point now) {
    for (std::size_t accepted = 0; accepted < ACCEPTS_PER_TURN; ++accepted) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(m_listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of files: the waiting connections stay queued until some are closed.
            if (errno != EAGAIN && errno != EWOULDBLOCK) m_acceptPausedUntil = now + ACCEPT_PAUSE;
            return;
        }

        if (!MakeRoom()) {
            close(socket);
            continue;
        }

        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::array<char, INET_ADDRSTRLEN> address{};
        inet_ntop(AF_INET, &peer.sin_addr, address.data(), address.size());
        m_connections.try_emplace(m_nextConnection++, socket, address.data(), m_budget, now);
    }
}

bool Server::MakeRoom() {
    std::erase_if(m_connections, [](const auto& entry) { return entry.second.IsClosed(); });
    if (m_connections.size() < MAX_CONNECTIONS) return true;
    // The one that has waited longest for its request is closest to being dropped anyway.
    auto oldest = m_connections.end();
    for (auto other = m_connections.begin(); other != m_connections.end(); ++other) {
        if (other->second.IsReading() &&
            (oldest == m_connections.end() || other->second.Deadline() < oldest->second.Deadline())) {
            oldest = other;
        }
    }
    if (oldest == m_connections.end()) return false;
    m_connections.erase(oldest);
    return true;
}

void Server::Work() {
    while (true) {
        std::pair<std::uint64_t, Connection::Arrival> request;
        {
            std::unique_lock lock(m_mutex);
            m_arrived.wait(lock, [this] { return m_isStopping || !m_requests.empty(); });
            if (m_isStopping) return;
            request = std::move(m_requests.front());
            m_requests.pop_front();
        }
        Reply reply = Answer(std::move(request.second));
        {
            const std::scoped_lock lock(m_mutex);
            m_replies.emplace_back(request.first, std::move(reply));
        }
        Wake();
    }
}

Reply Server::Answer(Connection::Arrival arrival) {
    try {
        return m_service.Handle(Unwrap(std::move(arrival)));
    } catch (const Refusal& refusal) {
        return Failure(refusal.StatusCode(), refusal.what());
    } catch (const std::exception& error) {
        m_onError(error.what());
        return Failure(INTERNAL_ERROR, "The backend could not do this.");
    }
}

void Server::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
}

void Server::CloseSockets() {
    for (int* socket : {&m_listener, &m_wake}) {
        if (*socket >= 0) close(*socket);
        *socket = -1;
    }
}

} // namespace Backend
