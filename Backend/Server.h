#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "Backend/Options.h"
#include "Backend/Service.h"
#include "Backend/Throttle.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace Backend {

/// Serves the backend over HTTP on 127.0.0.1 for as long as it lives.
///
/// The HTTP library's pool of threads reads requests, checks them and reads their bodies, each thread waiting on
/// its share of the connections at once; so a client who is slow to send or to read holds up no one else. The work
/// with the store then runs on a thread of its own, one request after another, while the connection waits aside.
class Server {
public:
    /// Throws if the store cannot be opened or the port is taken.
    explicit Server(const Options& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// Finishes the store's work in hand, refuses what waits for it, and closes every connection.
    ~Server();

    int Port() const { return m_port; }

    /// "http://127.0.0.1:<port>"
    std::string Address() const;

    /// Writes the store back to its file, which has been deleted or moved away, between two requests' work. Waits for
    /// the disk, and throws a StorageError if it cannot. Any thread.
    void WriteBack();

    /// What bodies and replies in flight may take together. A body that does not fit is refused with 503, and so is
    /// work with the store while the replies held take more than this.
    static constexpr std::size_t BODY_BUDGET_BYTES = 64 << 20;
    /// What bug reports in flight may take together, apart from the rest, so that strangers' reports never take the
    /// room of a player's save.
    static constexpr std::size_t REPORT_BUDGET_BYTES = 32 << 20;

private:
    struct Exchange;
    struct HeldReply;
    /// What the HTTP library calls.
    friend struct Callbacks;

    /// Memory that the bodies and replies in flight of one kind may take together. Any thread.
    class Pool {
    public:
        explicit Pool(std::size_t bytes) : m_room(static_cast<std::int64_t>(bytes)) {}
        /// False if they do not fit, unless they are taken all the same.
        bool Take(std::size_t bytes, bool isForced);
        void Give(std::size_t bytes);
        /// Whether what is held is more than there is room for, which only what was forced can make it.
        bool IsOverdrawn() const;

    private:
        mutable std::mutex m_mutex;
        std::int64_t m_room;
    };

    /// Reads the head of a request, and decides whether its body is to be read.
    void Begin(Exchange& exchange, const char* url, const char* method);
    /// Takes a piece of the body. False once the client sends far more than it may, and is to be hung up on.
    bool Receive(Exchange& exchange, const char* data, std::size_t size);
    /// Handles the request that has arrived whole, or hands it to the store's thread and gives true. The exchange
    /// is then the store thread's until it lets the connection go on.
    bool Finish(Exchange& exchange);
    /// Queues the exchange's reply.
    bool Answer(Exchange& exchange);
    /// The reply to the exception in flight; what is not the client's fault is logged.
    Reply Recover();

    /// Takes what the exchange's body has grown to out of its pool. False if it does not fit.
    bool Charge(Exchange& exchange, std::size_t bytes);
    void Release(Exchange& exchange);

    /// The store's thread: runs the requests' work in turn, and lets their connections go on. It is a queue of its own
    /// rather than the engine's serial worker, which the backend cannot use, and on stopping it answers the work that
    /// has not begun with 503 instead of doing it.
    void Work();

    Service m_service;
    Throttle m_errors;
    /// The HTTP library's own, apart from the backend's, so that neither hides the other.
    Throttle m_libraryErrors;
    int m_port = 0;

    Pool m_budget{BODY_BUDGET_BYTES};
    Pool m_reportBudget{REPORT_BUDGET_BYTES};

    /// Held by whoever works with the store.
    std::mutex m_storeMutex;
    std::mutex m_workMutex;
    std::condition_variable m_workArrived;
    std::deque<Exchange*> m_waiting;
    bool m_isStopping = false;
    std::thread m_worker;

    MHD_Daemon* m_daemon = nullptr;
};

} // namespace Backend
