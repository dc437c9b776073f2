#include "Backend/Connection.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Backend {
namespace {

using namespace std::chrono_literals;

/// For the head and the body together. Clients are on this machine, or behind a proxy that has the whole request.
constexpr Connection::Clock::duration REQUEST_DEADLINE = 10s;
constexpr Connection::Clock::duration REPLY_DEADLINE = 10s;
/// After the reply, what the client still sends is read and dropped for a while: closing on unread data would reset
/// the connection, and could take the reply with it.
constexpr Connection::Clock::duration LINGER = 1s;

constexpr std::size_t MAX_HEAD_BYTES = 64 << 10;
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;
/// Bodies and replies up to this size are always held; larger ones, only while the shared budget covers them.
constexpr std::size_t SMALL_BYTES = 256 << 10;
constexpr std::size_t READ_BYTES = 64 << 10;

constexpr int HEAD_TOO_LARGE = 431;
constexpr int BUSY = 503;

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "";
    }
}

/// Whether `text` is `lower` but for the case of its letters.
bool EqualsInAnyCase(std::string_view text, std::string_view lower) {
    return std::ranges::equal(text, lower,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

/// The end of the head (after its empty line) in `input`, looking no further back than `scanned`.
std::optional<std::size_t> HeadEnd(std::string_view input, std::size_t& scanned) {
    for (std::size_t at = input.find('\n', scanned); at != std::string_view::npos; at = input.find('\n', at + 1)) {
        if (at + 1 < input.size() && input[at + 1] == '\n') return at + 2;
        if (at + 2 < input.size() && input[at + 1] == '\r' && input[at + 2] == '\n') return at + 3;
        if (at + 2 >= input.size()) {
            scanned = at;
            return std::nullopt;
        }
    }
    scanned = input.size();
    return std::nullopt;
}

} // namespace

Reply Failure(int status, std::string_view reason) { return {status, nlohmann::json{{"error", reason}}.dump()}; }

Connection::Connection(int socket, std::string peerAddress, std::size_t& budget, Clock::time_point now)
    : m_socket(socket), m_peerAddress(std::move(peerAddress)), m_budget(budget), m_deadline(now + REQUEST_DEADLINE) {}

Connection::~Connection() { Close(); }

short Connection::Events() const {
    switch (m_phase) {
        case Phase::Head:
        case Phase::Body:
        case Phase::Draining: return POLLIN;
        case Phase::Writing: return POLLOUT;
        default: return 0;
    }
}

std::optional<Connection::Arrival> Connection::Progress(Clock::time_point now) {
    switch (m_phase) {
        case Phase::Head:
        case Phase::Body: return Read(now);
        case Phase::Writing: Write(now); break;
        case Phase::Draining: Drain(); break;
        default: break;
    }
    return std::nullopt;
}

void Connection::Answer(const Reply& reply, Clock::time_point now) {
    ReleaseBudget();
    const std::size_t bodySize = m_isHeadMethod ? 0 : reply.Body.size();
    if (!Charge(bodySize)) return Refuse(BUSY, "The backend is busy. Try again in a moment.", now);
    m_output = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                           reply.Status, ReasonPhrase(reply.Status), reply.ContentType, reply.Body.size());
    if (bodySize > 0) m_output += reply.Body;
    m_written = 0;
    m_phase = Phase::Writing;
    m_deadline = now + REPLY_DEADLINE;
    m_input.clear();
    m_input.shrink_to_fit();
    Write(now);
}

void Connection::Close() {
    ReleaseBudget();
    if (m_socket >= 0) close(m_socket);
    m_socket = -1;
    m_phase = Phase::Closed;
}

std::optional<Connection::Arrival> Connection::Read(Clock::time_point now) {
    const std::size_t limit =
        m_phase == Phase::Head ? READ_BYTES : std::min(READ_BYTES, m_bodyStart + m_bodyLength - m_input.size());
    if (!Receive(limit)) {
        // Half a request is dropped; a whole one is still answered to a client that has only stopped sending.
        Close();
        return std::nullopt;
    }
    return m_phase == Phase::Head ? ReadHead(now) : ReadBody();
}

bool Connection::Receive(std::size_t limit) {
    const std::size_t before = m_input.size();
    m_input.resize(before + limit);
    ssize_t received = 0;
    do {
        received = recv(m_socket, m_input.data() + before, limit, 0);
    } while (received < 0 && errno == EINTR);
    const int error = errno;
    m_input.resize(before + std::max<ssize_t>(received, 0));
    return received > 0 || (received < 0 && (error == EAGAIN || error == EWOULDBLOCK));
}

std::optional<Connection::Arrival> Connection::ReadHead(Clock::time_point now) {
    const auto end = HeadEnd(m_input, m_scanned);
    if (end ? *end > MAX_HEAD_BYTES : m_input.size() > MAX_HEAD_BYTES) {
        Refuse(HEAD_TOO_LARGE, "The request's head is too large.", now);
        return std::nullopt;
    }
    if (!end) return std::nullopt;

    try {
        m_head = RequestHead::Parse(std::string_view(m_input).substr(0, *end));
    } catch (const Refusal& refusal) {
        Refuse(refusal.StatusCode(), refusal.what(), now);
        return std::nullopt;
    }
    m_bodyStart = *end;
    m_isHeadMethod = m_head->Method == "HEAD";
    m_phase = Phase::Body;

    // Only a POST with a body of known length gets that body read; all else is answered from its head alone.
    const auto length = m_head->Header("content-length");
    if (m_head->Method != "POST" || !length || m_head->Header("transfer-encoding") ||
        m_head->Header("content-encoding")) {
        return ReadBody();
    }
    const auto [last, error] = std::from_chars(length->data(), length->data() + length->size(), m_bodyLength);
    if (length->empty() || last != length->data() + length->size() || error == std::errc::invalid_argument) {
        Refuse(static_cast<int>(Status::BadRequest), "The body's length is malformed.", now);
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range || m_bodyLength > MAX_BODY_BYTES) {
        Refuse(static_cast<int>(Status::TooLarge), "The body is too large.", now);
        return std::nullopt;
    }
    if (!Charge(m_bodyLength)) {
        Refuse(BUSY, "The backend is busy. Try again in a moment.", now);
        return std::nullopt;
    }

    const auto expectation = m_head->Header("expect");
    if (expectation && EqualsInAnyCase(*expectation, "100-continue") && m_input.size() < m_bodyStart + m_bodyLength) {
        constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
        // A new connection's send buffer always has room for it.
        if (send(m_socket, CONTINUE.data(), CONTINUE.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(CONTINUE.size())) {
            Close();
            return std::nullopt;
        }
    }
    return ReadBody();
}

std::optional<Connection::Arrival> Connection::ReadBody() {
    if (m_input.size() < m_bodyStart + m_bodyLength) return std::nullopt;
    Arrival arrival{std::move(*m_head), m_input.substr(m_bodyStart, m_bodyLength), m_peerAddress};
    m_head.reset();
    m_input.clear();
    m_input.shrink_to_fit();
    m_phase = Phase::Answering;
    m_deadline = Clock::time_point::max();
    return arrival;
}

void Connection::Write(Clock::time_point now) {
    while (m_written < m_output.size()) {
        const ssize_t sent = send(m_socket, m_output.data() + m_written, m_output.size() - m_written, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (sent <= 0) {
            Close();
            return;
        }
        m_written += sent;
    }
    m_output.clear();
    m_output.shrink_to_fit();
    ReleaseBudget();
    shutdown(m_socket, SHUT_WR);
    m_phase = Phase::Draining;
    m_deadline = now + LINGER;
}

void Connection::Drain() {
    std::array<char, READ_BYTES> ignored;
    // A few reads at a time, so that a client that floods does not keep the loop from the others.
    for (int reads = 0; reads < 16; ++reads) {
        const ssize_t received = recv(m_socket, ignored.data(), ignored.size(), 0);
        if (received > 0 || (received < 0 && errno == EINTR)) continue;
        if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) Close();
        return;
    }
}

void Connection::Refuse(int status, std::string_view reason, Clock::time_point now) {
    Answer(Failure(status, reason), now);
}

bool Connection::Charge(std::size_t bytes) {
    if (bytes <= SMALL_BYTES) return true;
    if (bytes > m_budget && m_budget < BUFFER_BUDGET_BYTES) return false;
    m_charged = std::min(bytes, m_budget);
    m_budget -= m_charged;
    return true;
}

void Connection::ReleaseBudget() {
    m_budget += m_charged;
    m_charged = 0;
}

} // namespace Backend
