/*
 * Runs an httplib server on a thread of its own and keeps a copy of each request it has answered.
 * The constructor returns only once the server is running, so a test can use Address at once.
 * Requests are recorded on the server's threads and read on the test's, hence the mutex.
 */
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

namespace Tests {

/// A web server on loopback that answers as the test says, for the replies that the real backend never gives.
class ScriptedServer {
public:
    explicit ScriptedServer(httplib::Server::Handler answer) {
        const auto record = [this, answer](const httplib::Request& request, httplib::Response& response) {
            // The request is recorded before the reply is sent, so a client that has its reply
            // will find its request in Requests.
            answer(request, response);
            const std::scoped_lock lock(m_mutex);
            m_requests.push_back(request);
        };
        m_http.Get(".*", record).Post(".*", record).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The system picks a free port, so several servers can live side by side.
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_listener = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }

    /// Gives every request the same reply.
    explicit ScriptedServer(int status, std::string body = "")
        : ScriptedServer([status, body](const httplib::Request&, httplib::Response& response) {
              response.status = status;
              response.body = body;
          }) {}

    ~ScriptedServer() {
        // Ends listen_after_bind, without which the join would wait forever.
        m_http.stop();
        m_listener.join();
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", m_port); }

    std::vector<httplib::Request> Requests() const {
        const std::scoped_lock lock(m_mutex);
        return m_requests;
    }

private:
    httplib::Server m_http;
    int m_port = 0;
    std::thread m_listener;
    mutable std::mutex m_mutex;
    std::vector<httplib::Request> m_requests;
};

} // namespace Tests
