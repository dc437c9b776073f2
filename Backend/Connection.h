#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Backend/Message.h"
#include "Backend/RequestHead.h"

namespace Backend {

/// The reply to a request that the service does not answer.
Reply Failure(int status, std::string_view reason);

/// One client's connection to the backend. It reads one request, which must arrive whole before a deadline, hands it
/// on, writes the reply and hangs up. The server's loop drives it whenever its socket is ready or its time is up.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    /// A request whose head has been read, with its body if that was to be read.
    struct Arrival {
        RequestHead Head;
        std::string Body;
        std::string PeerAddress;
    };

    /// What the server's connections may hold at once of bodies and replies that are not small. One that is larger
    /// still is held while there is no other.
    static constexpr std::size_t BUFFER_BUDGET_BYTES = 64 << 20;

    /// Takes over `socket`, which must not block. `budget` starts at BUFFER_BUDGET_BYTES, and the server's connections
    /// share it.
    Connection(int socket, std::string peerAddress, std::size_t& budget, Clock::time_point now);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    int Socket() const { return m_socket; }
    /// What poll(2) should wait for: nothing while the request is being answered, or once it is closed.
    short Events() const;
    /// When Close is due, unless the connection has moved on. Never while its request is being answered.
    Clock::time_point Deadline() const { return m_deadline; }
    /// Whether it is still waiting for its request, and so may be dropped to make room.
    bool IsReading() const { return m_phase == Phase::Head || m_phase == Phase::Body; }
    bool IsClosed() const { return m_phase == Phase::Closed; }

    /// Reads or writes what the socket allows. Gives the request once it is whole, and then waits for Answer.
    std::optional<Arrival> Progress(Clock::time_point now);
    void Answer(const Reply& reply, Clock::time_point now);
    void Close();

private:
    enum class Phase { Head, Body, Answering, Writing, Draining, Closed };

    std::optional<Arrival> Read(Clock::time_point now);
    /// Appends what has arrived, up to `limit` bytes. False once the client has hung up or the socket has failed.
    bool Receive(std::size_t limit);
    std::optional<Arrival> ReadHead(Clock::time_point now);
    std::optional<Arrival> ReadBody();
    void Write(Clock::time_point now);
    void Drain();
    void Refuse(int status, std::string_view reason, Clock::time_point now);
    /// Takes `bytes` out of the budget, if they are not few. False if they do not fit.
    bool Charge(std::size_t bytes);
    void ReleaseBudget();

    int m_socket;
    std::string m_peerAddress;
    std::size_t& m_budget;
    std::size_t m_charged = 0;

    Phase m_phase = Phase::Head;
    Clock::time_point m_deadline;
    std::string m_input;
    std::size_t m_scanned = 0;
    std::optional<RequestHead> m_head;
    bool m_isHeadMethod = false;
    std::size_t m_bodyStart = 0;
    std::size_t m_bodyLength = 0;
    std::string m_output;
    std::size_t m_written = 0;
};

} // namespace Backend
