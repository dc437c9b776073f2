#pragma once

#include <memory>
#include <string>
#include <thread>

#include "Backend/Options.h"
#include "Backend/Service.h"

namespace httplib {
class Server;
}

namespace Backend {

/// Serves the backend over HTTP on 127.0.0.1, on threads of its own, for as long as it lives.
class Server {
public:
    /// Throws if the store cannot be opened or the port is taken.
    explicit Server(const Options& options);
    ~Server();

    int Port() const { return m_port; }

    /// "http://127.0.0.1:<port>"
    std::string Address() const;

private:
    Service m_service;
    std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
    std::thread m_listener;
};

} // namespace Backend
