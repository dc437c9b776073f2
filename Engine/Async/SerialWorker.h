#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// A thread of its own that does jobs one at a time, in the order given. Unlike the pool it is never held up by a slow
/// network, which makes it the place for disk writes. Its destructor finishes the jobs that are left.
class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();

    /// The job counts as outstanding work until it has run. An exception from it is logged.
    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_isClosing = false;
    std::thread m_thread;
};

} // namespace Engine
