#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Backend/Connection.h"
#include "Backend/Options.h"
#include "Backend/Service.h"

namespace Backend {

/// Serves the backend over HTTP on 127.0.0.1 for as long as it lives. One thread waits on every connection at once, so
/// that a client who is slow to send or to read holds up no one else; a few more answer the requests that are whole.
class Server {
public:
    /// Throws if the store cannot be opened or the port is taken.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// Returns at once but for the requests that are being answered, which are finished. All connections are closed.
    ~Server();

    int Port() const { return m_port; }

    /// "http://127.0.0.1:<port>"
    std::string Address() const;

private:
    using Clock = Connection::Clock;

    /// The loop over every connection, until the server stops.
    void Serve();
    /// Whether the loop is to go on.
    bool DeliverReplies(Clock::time_point now);
    /// When the next connection's time is up, having closed those whose time was up.
    Clock::time_point DropLate(Clock::time_point now);
    void Accept(Clock::time_point now);
    /// Whether there is a place for one more connection, once a waiting one has been closed if need be.
    bool MakeRoom();
    void Work();
    Reply Answer(Connection::Arrival arrival);
    void Wake() const;
    void CloseSockets();

    Service m_service;
    std::function<void(const std::string&)> m_onError;
    int m_listener = -1;
    int m_wake = -1;
    int m_port = 0;

    // The loop's own.
    std::map<std::uint64_t, Connection> m_connections;
    std::uint64_t m_nextConnection = 0;
    std::size_t m_budget;
    Clock::time_point m_acceptPausedUntil;

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::pair<std::uint64_t, Connection::Arrival>> m_requests;
    std::vector<std::pair<std::uint64_t, Reply>> m_replies;
    bool m_isStopping = false;

    std::thread m_loop;
    std::vector<std::thread> m_workers;
};

} // namespace Backend
