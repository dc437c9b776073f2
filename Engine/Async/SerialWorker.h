#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Async/BackgroundJob.h"

namespace Engine {

/// A thread of its own that does jobs one at a time, in the order given. Unlike the pool it is never held up by a slow
/// network, which makes it the place for disk writes. Its destructor finishes the jobs that are left.
///
/// The queue keeps its capacity, so once it has grown, a job that `std::function` holds in place (a lambda that
/// captures a pointer or two) is posted without taking memory.
class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    /// The job counts as outstanding work until it has run. An exception from it is logged.
    void Post(std::function<void()> job);

private:
    struct Job {
        std::function<void()> Work;
        BackgroundJob::Hold Counted;
    };

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    /// Under the lock: what is posted and not yet taken.
    std::vector<Job> m_jobs;
    bool m_isClosing = false;
    std::thread m_thread;
};

} // namespace Engine
