#include "Backend/Server.h"

#include <ranges>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Support/Url.h"

namespace Backend {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t THREAD_COUNT = 4;
constexpr std::size_t MAX_BODY_BYTES = 16 << 20;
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

/// The size limit only holds for bodies that state their true length beforehand.
bool HasPlainBody(const httplib::Request& request) {
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding");
}

Request Unwrap(const httplib::Request& http) {
    if (http.has_header("Transfer-Encoding")) throw Refusal(Status::LengthRequired, "The body must state its length.");
    if (http.has_header("Content-Encoding")) throw Refusal(Status::UnsupportedEncoding, "The body must be plain.");

    Request request;
    request.Method = http.method;
    request.Path = SplitPath(http.target);
    for (const auto& [name, value] : http.headers) {
        std::string lowerName = name;
        std::ranges::transform(lowerName, lowerName.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto [header, isNew] = request.Headers.emplace(std::move(lowerName), value);
        if (!isNew) header->second += ", " + value;
    }
    request.PeerAddress = http.remote_addr;
    request.Body = http.body;
    constexpr std::string_view scheme = "Bearer ";
    if (const std::string credentials = http.get_header_value("Authorization"); credentials.starts_with(scheme)) {
        request.BearerToken = credentials.substr(scheme.size());
    }
    for (const auto& [name, part] : http.files) request.Form.emplace(name, part.content);
    return request;
}

Reply Failure(int status, const char* reason) { return {status, nlohmann::json{{"error", reason}}.dump()}; }

} // namespace

Server::Server(const Options& options) : m_service(options), m_http(std::make_unique<httplib::Server>()) {
    const auto answer = [this, onError = options.OnError](const httplib::Request& request,
                                                          httplib::Response& response) {
        Reply reply;
        try {
            reply = m_service.Handle(Unwrap(request));
        } catch (const Refusal& refusal) {
            reply = Failure(refusal.StatusCode(), refusal.what());
        } catch (const std::exception& error) {
            onError(error.what());
            reply = Failure(INTERNAL_ERROR, "The backend could not do this.");
        }
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType);
    };

    // Only a POST with a body of known length gets that body read; all else is answered from its headers alone.
    m_http->Post(".*", answer);
    m_http->set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" && HasPlainBody(request)) return httplib::Server::HandlerResponse::Unhandled;
        answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    m_http->new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    m_http->set_payload_max_length(MAX_BODY_BYTES);
    m_http->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and with it the shutdown.
    m_http->set_keep_alive_max_count(1);
    m_http->set_keep_alive_timeout(1);
    // The library's default would let a second server share the port unnoticed.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    if (options.Port == 0) {
        m_port = m_http->bind_to_any_port(HOST);
    } else if (m_http->bind_to_port(HOST, options.Port)) {
        m_port = options.Port;
    }
    if (m_port <= 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", HOST, options.Port));

    m_listener = std::thread([this] { m_http->listen_after_bind(); });
    // A server that has not begun to listen ignores being stopped.
    while (!m_http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    m_http->stop();
    m_listener.join();
}

std::string Server::Address() const { return fmt::format("http://{}:{}", HOST, m_port); }

} // namespace Backend
