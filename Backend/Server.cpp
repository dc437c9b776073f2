#include "Backend/Server.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <filesystem>
#include <ranges>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "Support/StorageError.h"
#include "Support/Url.h"

namespace Backend {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr unsigned THREAD_COUNT = 8;
/// A connection that sends nothing for this long is closed, whether it is in the middle of a request or idle
/// between two.
constexpr unsigned IDLE_SECONDS = 10;
/// Far above what one game and its players need, and few enough that their buffers fit in memory.
constexpr std::size_t MAX_CONNECTIONS = 4096;
/// Below this, the operator hears of it.
constexpr std::size_t FEW_CONNECTIONS = 256;
/// Files that the backend opens besides its connections: each thread's event queue and wake-up, the store with its
/// journal, a bug report's two files, codes.json.
constexpr std::size_t OWN_FILES = 2 * THREAD_COUNT + 16;
/// Bodies up to this size, a sign-in's for one, never wait for the budget.
constexpr std::size_t SMALL_BYTES = 1 << 10;
/// The form's parts by name. A form of the game has six.
constexpr std::size_t MAX_FORM_PARTS = 16;
/// How much of a form's field names the reader holds at once.
constexpr std::size_t FORM_BUFFER_BYTES = 16 << 10;

constexpr int INTERNAL_ERROR = 500;
constexpr int BUSY = 503;
constexpr int INSUFFICIENT_STORAGE = 507;

Reply Failure(int status, std::string_view reason) { return {status, nlohmann::json{{"error", reason}}.dump()}; }
/// What does not fit the budget.
Reply Busy() { return Failure(BUSY, "The backend is busy. Try again in a moment."); }
/// Work that has not begun when the backend stops.
Reply Stopping() { return Failure(BUSY, "The backend is stopping."); }

std::vector<std::string> SplitPath(std::string_view target) {
    std::vector<std::string> path;
    for (const auto part : target.substr(0, target.find('?')) | std::views::split('/')) {
        const auto segment = Support::PercentDecode({part.begin(), part.end()});
        if (!segment) throw Refusal(Status::BadRequest, "The address is malformed.");
        if (!segment->empty()) path.push_back(*segment);
    }
    return path;
}

bool StartsWithInAnyCase(std::string_view text, std::string_view lower) {
    return text.size() >= lower.size() &&
           std::ranges::equal(text.substr(0, lower.size()), lower,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

/// The path of a target, and the authority that an absolute target ("http://host/path") names in place of the Host.
std::pair<std::string_view, std::optional<std::string_view>> SplitTarget(std::string_view target) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithInAnyCase(target, scheme)) continue;
        target.remove_prefix(scheme.size());
        const std::size_t path = std::min(target.find('/'), target.size());
        return {path == target.size() ? "/" : target.substr(path), target.substr(0, path)};
    }
    return {target, std::nullopt};
}

std::string PeerAddressOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (info && info->client_addr && info->client_addr->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text.data(),
                  text.size());
    }
    return text.data();
}

std::optional<std::string_view> HeaderOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

/// The library's messages about one client's connection that the client broke off or sent amiss, whose answer has
/// gone already if it has one. They are no fault of the backend's.
constexpr std::array<std::string_view, 8> CLIENTS_DOING = {
    "Socket has been disconnected", "Connection was closed by remote side", "Failed to send ",
    "Error processing request", "Too large value of 'Content-Length'", "Failed to parse `Content-Length'",
    // Its share of memory for the head of a request, which a client's overlong headers fill.
    "Not enough memory in pool to",
    // Said whenever the server hangs up, on a body far larger than its route takes for one; a fault of its own it
    // has told already.
    "Application reported internal error"};

/// What is wrong with a request line and headers that the library took. Its own strict checks are left off, since
/// it answers what they find with its head sent twice, the first one's length covering the second.
std::optional<std::string_view> FaultOfHead(MHD_Connection* connection, std::string_view target,
                                            std::string_view version) {
    if (version == MHD_HTTP_VERSION_1_1 && !HeaderOf(connection, "Host")) return "The request lacks a Host.";
    // A space inside the target, which the library takes as part of it, makes a proxy and this server read apart.
    if (std::ranges::any_of(target, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        return "The address is malformed.";
    }
    return std::nullopt;
}

/// Whether a request refused from its head can have its body read and dropped, so that the connection goes on to
/// the next request. A body of unknown length, or one far larger than its answer, is not worth reading.
bool CanDropBody(MHD_Connection* connection) {
    if (HeaderOf(connection, "Transfer-Encoding")) return false;
    const auto length = HeaderOf(connection, "Content-Length");
    std::size_t declared = 0;
    return !length || (std::from_chars(length->data(), length->data() + length->size(), declared).ec == std::errc{} &&
                       declared <= SMALL_BYTES);
}

/// Raises the soft limit on open files to the hard one, and gives how many connections fit in what is left.
std::size_t FitConnections(const std::function<void(const std::string&)>& tell) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    std::error_code unknown;
    const auto open =
        static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd", unknown), {}));
    const rlim_t most = files.rlim_cur == RLIM_INFINITY ? MAX_CONNECTIONS + open + OWN_FILES : files.rlim_cur;
    const std::size_t left = most > open + OWN_FILES ? most - open - OWN_FILES : 0;
    const std::size_t connections = std::clamp<std::size_t>(left, THREAD_COUNT, MAX_CONNECTIONS);
    if (connections < FEW_CONNECTIONS) {
        tell(
            fmt::format("Only {} connections can be served at once, because the process may open no more than {} "
                        "files. Raise the limit with ulimit -n.",
                        connections, files.rlim_cur));
    }
    return connections;
}

} // namespace

/// One request on its way through the server, from its head to the end of its reply.
struct Server::Exchange {
    MHD_Connection* Connection;
    Request Incoming;
    Service::Admission Admission;
    std::size_t BodyBytes = 0;
    Pool* Budget = nullptr;
    std::size_t Charged = 0;

    MHD_PostProcessor* Form = nullptr;
    /// The part that the form's pieces are coming for, and the offset of its next piece: the reader may hand over
    /// the start of a part twice, the first time with nothing.
    std::string Part;
    std::uint64_t PartOffset = 0;
    /// The part repeats an earlier one's name, and so is left out.
    bool IsSkipping = false;

    /// Once it is known; until then, the work with the store that makes it.
    std::optional<Reply> Outgoing;
    Service::Work Work;
    /// The store has done the work, which a refusal now would have done again.
    bool IsDone = false;

    ~Exchange() {
        if (Form) MHD_destroy_post_processor(Form);
    }
};

/// The body of a reply while the library sends it, and what it takes out of its pool until the library lets it go.
struct Server::HeldReply {
    Pool& Budget;
    std::string Body;
    std::size_t Charged = 0;
};

struct Callbacks {
    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char* version, const char* data, std::size_t* size, void** slot) noexcept {
        Server& server = *static_cast<Server*>(self);
        // Nothing may be thrown into the library: what is not a refusal closes the connection.
        try {
            if (!*slot) {
                auto* exchange = new Server::Exchange{.Connection = connection, .Budget = &server.m_budget};
                *slot = exchange;
                if (const auto fault = FaultOfHead(connection, url, version)) {
                    exchange->Outgoing = Failure(static_cast<int>(Status::BadRequest), *fault);
                } else {
                    server.Begin(*exchange, url, method);
                }
                // Refused from its head. An answer given now ends the connection once it is sent, since the library
                // then reads no more of it.
                if (exchange->Outgoing && !CanDropBody(connection)) {
                    return static_cast<MHD_Result>(server.Answer(*exchange));
                }
                return MHD_YES;
            }
            auto& exchange = *static_cast<Server::Exchange*>(*slot);
            if (*size != 0) {
                const std::size_t received = std::exchange(*size, 0);
                return server.Receive(exchange, data, received) ? MHD_YES : MHD_NO;
            }
            if (!exchange.Outgoing && server.Finish(exchange)) return MHD_YES;
            return static_cast<MHD_Result>(server.Answer(exchange));
        } catch (const std::exception& error) {
            server.m_errors.Tell(error.what());
            return MHD_NO;
        } catch (...) {
            server.m_errors.Tell("A request failed for an unknown reason.");
            return MHD_NO;
        }
    }

    static void Completed(void* self, MHD_Connection*, void** slot, MHD_RequestTerminationCode) noexcept {
        auto* exchange = static_cast<Server::Exchange*>(*slot);
        if (!exchange) return;
        try {
            static_cast<Server*>(self)->Release(*exchange);
        } catch (...) { // NOLINT(bugprone-empty-catch): its bytes are lost to the budget, rather than the process.
        }
        delete exchange;
        *slot = nullptr;
    }

    /// What the library has to say of its own failures, such as a connection it could not accept.
    static void Log(void* self, const char* format, va_list arguments) noexcept {
        if (std::ranges::any_of(CLIENTS_DOING,
                                [&](std::string_view doing) { return std::string_view(format).starts_with(doing); }))
            return;
        constexpr std::string_view SOURCE = "The HTTP library: ";
        std::array<char, 512> line{};
        std::ranges::copy(SOURCE, line.begin());
        std::vsnprintf(line.data() + SOURCE.size(), line.size() - SOURCE.size(), format, arguments);
        std::string_view text(line.data());
        while (text.ends_with('\n')) text.remove_suffix(1);
        static_cast<Server*>(self)->m_libraryErrors.Tell(text);
    }

    static MHD_Result FormPart(void* slot, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                               const char* data, std::uint64_t offset, std::size_t size) noexcept {
        // A part without a name has no place in the form, which is then malformed.
        if (!name) return MHD_NO;
        auto& exchange = *static_cast<Server::Exchange*>(slot);
        auto& form = exchange.Incoming.Form;
        try {
            if (offset != exchange.PartOffset || name != exchange.Part) {
                if (offset != 0) return MHD_NO;
                exchange.Part = name;
                exchange.IsSkipping = !form.try_emplace(name).second;
                if (form.size() > MAX_FORM_PARTS) return MHD_NO;
            }
            exchange.PartOffset = offset + size;
            if (!exchange.IsSkipping && size > 0) form[name].append(data, size);
            return MHD_YES;
        } catch (...) {
            return MHD_NO;
        }
    }

    /// The request's headers, and whether they are all there.
    struct Headers {
        std::map<std::string, std::string>& All;
        bool IsWhole = true;
    };

    static MHD_Result Header(void* headers, MHD_ValueKind, const char* name, const char* value) noexcept {
        auto& into = *static_cast<Headers*>(headers);
        try {
            std::string key(name);
            std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
            const auto [header, isNew] = into.All.try_emplace(std::move(key), value ? value : "");
            if (!isNew) header->second.append(", ").append(value ? value : "");
            return MHD_YES;
        } catch (...) {
            into.IsWhole = false;
            return MHD_NO;
        }
    }

    static void FreeReply(void* held) noexcept {
        auto* reply = static_cast<Server::HeldReply*>(held);
        try {
            reply->Budget.Give(reply->Charged);
        } catch (...) { // NOLINT(bugprone-empty-catch): its bytes are lost to the budget, rather than the process.
        }
        delete reply;
    }

    /// Leaves the target as it came: each segment of the path is decoded by itself, so that an encoded "/" stays
    /// inside its segment.
    static std::size_t Unescape(void*, MHD_Connection*, char* text) noexcept { return std::strlen(text); }
};

Server::Server(const Options& options)
    : m_service(options), m_errors(options.OnError), m_libraryErrors(options.OnError) {
    const std::size_t connections = FitConnections(options.OnLimitReached);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(options.Port)), .sin_addr = {}};
    inet_pton(AF_INET, HOST, &address.sin_addr);

    m_worker = std::thread([this] { Work(); });
    // The logger comes first, so that the library tells it of the other options too.
    m_daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0, nullptr, nullptr,
        &Callbacks::OnRequest, this, MHD_OPTION_EXTERNAL_LOGGER, &Callbacks::Log, this, MHD_OPTION_SOCK_ADDR, &address,
        MHD_OPTION_THREAD_POOL_SIZE, THREAD_COUNT, MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(connections),
        MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS, MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::Completed, this,
        MHD_OPTION_UNESCAPE_CALLBACK, &Callbacks::Unescape, nullptr, MHD_OPTION_END);
    if (!m_daemon) {
        {
            const std::scoped_lock lock(m_workMutex);
            m_isStopping = true;
        }
        m_workArrived.notify_all();
        m_worker.join();
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", HOST, options.Port));
    }
    m_port = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

Server::~Server() {
    // No new connections while the work in hand is finished, which would otherwise keep coming to be refused.
    const MHD_socket listening = MHD_quiesce_daemon(m_daemon);
    {
        const std::scoped_lock lock(m_workMutex);
        m_isStopping = true;
    }
    m_workArrived.notify_all();
    m_worker.join();
    MHD_stop_daemon(m_daemon);
    if (listening != MHD_INVALID_SOCKET) close(listening);
}

std::string Server::Address() const { return fmt::format("http://{}:{}", HOST, m_port); }

void Server::Begin(Exchange& exchange, const char* url, const char* method) {
    MHD_Connection* connection = exchange.Connection;
    Request& request = exchange.Incoming;
    try {
        request.Method = method;
        Callbacks::Headers headers{request.Headers};
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &Callbacks::Header, &headers);
        if (!headers.IsWhole) throw std::bad_alloc();
        const auto [path, authority] = SplitTarget(url);
        if (authority) request.Headers["host"] = *authority;
        request.Path = SplitPath(path);
        request.PeerAddress = PeerAddressOf(connection);
        constexpr std::string_view scheme = "Bearer ";
        if (const auto credentials = HeaderOf(connection, "Authorization");
            credentials && credentials->starts_with(scheme)) {
            request.BearerToken = credentials->substr(scheme.size());
        }

        exchange.Admission = m_service.Admit(request);
        if (exchange.Admission.IsForm) exchange.Budget = &m_reportBudget;
        const auto length = HeaderOf(connection, "Content-Length");
        const auto transfer = HeaderOf(connection, "Transfer-Encoding");
        // Two lengths, which a proxy and this server might read apart.
        if (length && transfer) throw Refusal(Status::BadRequest, "The body's length is given twice.");
        if (HeaderOf(connection, "Content-Encoding"))
            throw Refusal(Status::UnsupportedEncoding, "The body must be plain.");

        if (length) {
            std::uint64_t declared = 0;
            const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), declared);
            if (error == std::errc::result_out_of_range || declared > exchange.Admission.MaxBodyBytes) {
                throw Refusal(Status::TooLarge, "The body is too large.");
            }
            if (!Charge(exchange, declared)) {
                exchange.Outgoing = Busy();
                return;
            }
            if (!exchange.Admission.IsForm) request.Body.reserve(declared);
        }

        if (exchange.Admission.IsForm) {
            const auto type = HeaderOf(connection, "Content-Type");
            if (!type || !StartsWithInAnyCase(*type, "multipart/form-data")) {
                throw Refusal(Status::UnsupportedMediaType, "The body must be multipart/form-data.");
            }
            exchange.Form = MHD_create_post_processor(connection, FORM_BUFFER_BYTES, &Callbacks::FormPart, &exchange);
            if (!exchange.Form) throw Refusal(Status::BadRequest, "The form's boundary is missing or malformed.");
        }
    } catch (const Refusal& refusal) {
        exchange.Outgoing = Failure(refusal.StatusCode(), refusal.what());
    }
}

bool Server::Receive(Exchange& exchange, const char* data, std::size_t size) {
    // Once refused, the rest of the body is read and dropped, so that its client still reads the answer; but no more
    // than as much again as the route takes.
    exchange.BodyBytes += size;
    if (exchange.Outgoing) return exchange.BodyBytes <= 2 * exchange.Admission.MaxBodyBytes + SMALL_BYTES;

    if (exchange.BodyBytes > exchange.Admission.MaxBodyBytes) {
        exchange.Outgoing = Failure(static_cast<int>(Status::TooLarge), "The body is too large.");
        return true;
    }
    // A body without a stated length, in chunks, is charged as it comes.
    if (exchange.BodyBytes > exchange.Charged && !Charge(exchange, exchange.BodyBytes)) {
        exchange.Outgoing = Busy();
        return true;
    }
    if (exchange.Form) {
        if (MHD_post_process(exchange.Form, data, size) != MHD_YES) {
            exchange.Outgoing = Failure(static_cast<int>(Status::BadRequest), "The form is malformed.");
        }
    } else {
        exchange.Incoming.Body.append(data, size);
    }
    return true;
}

bool Server::Finish(Exchange& exchange) {
    try {
        if (exchange.Form) {
            const bool isWhole = MHD_destroy_post_processor(std::exchange(exchange.Form, nullptr)) == MHD_YES;
            if (!isWhole) throw Refusal(Status::BadRequest, "The form is not whole.");
        }
        auto outcome = m_service.Handle(std::move(exchange.Incoming), exchange.Admission);
        if (auto* reply = std::get_if<Reply>(&outcome)) {
            exchange.Outgoing = std::move(*reply);
            return false;
        }
        // Large replies held beyond the budget are to be sent before more work adds to them.
        if (exchange.Admission.HasLargeReply && exchange.Budget->IsOverdrawn()) {
            exchange.Outgoing = Busy();
            return false;
        }
        exchange.Work = std::move(std::get<Service::Work>(outcome));
    } catch (...) {
        exchange.Outgoing = Recover();
        return false;
    }

    // Suspended only while the store's thread is sure to resume it: the library cannot stop with a connection
    // suspended.
    {
        const std::scoped_lock lock(m_workMutex);
        if (!m_isStopping) {
            MHD_suspend_connection(exchange.Connection);
            m_waiting.push_back(&exchange);
            m_workArrived.notify_one();
            return true;
        }
    }
    exchange.Outgoing = Stopping();
    return false;
}

bool Server::Answer(Exchange& exchange) {
    Reply& reply = *exchange.Outgoing;
    // What was read has been used up, and the reply is held instead until the library lets it go. Work that is done
    // is answered even beyond the budget: a 503 would only have it done again.
    Release(exchange);
    const std::size_t charge = reply.Body.size() > SMALL_BYTES ? reply.Body.size() : 0;
    const bool isCharged = exchange.Budget->Take(charge, exchange.IsDone);
    if (!isCharged) reply = Busy();

    auto* held =
        new HeldReply{.Budget = *exchange.Budget, .Body = std::move(reply.Body), .Charged = isCharged ? charge : 0};
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        held->Body.size(), held->Body.data(), &Callbacks::FreeReply, held);
    if (!response) {
        Callbacks::FreeReply(held);
        return false;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.ContentType.c_str());
    for (const auto& [name, value] : reply.Headers) MHD_add_response_header(response, name.c_str(), value.c_str());
    const bool isQueued = MHD_queue_response(exchange.Connection, reply.Status, response) == MHD_YES;
    MHD_destroy_response(response);
    return isQueued;
}

Reply Server::Recover() {
    try {
        throw;
    } catch (const Refusal& refusal) {
        return Failure(refusal.StatusCode(), refusal.what());
    } catch (const Support::DamagedFileError& error) {
        m_errors.Tell(error.what());
    } catch (const Support::StorageError& error) {
        m_errors.Tell(error.what());
        return Failure(INSUFFICIENT_STORAGE, "The backend cannot store anything at the moment.");
    } catch (const std::exception& error) {
        m_errors.Tell(error.what());
    } catch (...) {
        m_errors.Tell("A request failed for an unknown reason.");
    }
    return Failure(INTERNAL_ERROR, "The backend could not do this.");
}

bool Server::Charge(Exchange& exchange, std::size_t bytes) {
    if (bytes <= SMALL_BYTES || bytes <= exchange.Charged) return true;
    if (!exchange.Budget->Take(bytes - exchange.Charged, false)) return false;
    exchange.Charged = bytes;
    return true;
}

void Server::Release(Exchange& exchange) {
    if (exchange.Charged != 0) exchange.Budget->Give(std::exchange(exchange.Charged, 0));
}

bool Server::Pool::Take(std::size_t bytes, bool isForced) {
    const std::scoped_lock lock(m_mutex);
    const auto wanted = static_cast<std::int64_t>(bytes);
    if (wanted > 0 && wanted > m_room && !isForced) return false;
    m_room -= wanted;
    return true;
}

void Server::Pool::Give(std::size_t bytes) {
    const std::scoped_lock lock(m_mutex);
    m_room += static_cast<std::int64_t>(bytes);
}

bool Server::Pool::IsOverdrawn() const {
    const std::scoped_lock lock(m_mutex);
    return m_room < 0;
}

void Server::WriteBack() {
    const std::scoped_lock store(m_storeMutex);
    m_service.WriteBack();
}

void Server::Work() {
    std::unique_lock lock(m_workMutex);
    while (true) {
        m_workArrived.wait(lock, [this] { return m_isStopping || !m_waiting.empty(); });
        if (m_waiting.empty()) return;
        Exchange& exchange = *m_waiting.front();
        m_waiting.pop_front();

        if (m_isStopping) {
            exchange.Outgoing = Stopping();
        } else {
            lock.unlock();
            {
                const std::scoped_lock store(m_storeMutex);
                try {
                    exchange.Outgoing = exchange.Work();
                } catch (...) {
                    exchange.Outgoing = Recover();
                }
            }
            exchange.Work = nullptr;
            exchange.IsDone = true;
            lock.lock();
        }
        MHD_resume_connection(exchange.Connection);
    }
}

} // namespace Backend
