/*
 * Hands jobs to one thread through a locked queue, which that thread takes in whole batches and
 * runs in order without the lock.
 */
#include "Engine/Async/SerialWorker.h"

#include "Engine/Core/Guard.h"

namespace Engine {

SerialWorker::SerialWorker() : m_thread([this] { Run(); }) {}

SerialWorker::~SerialWorker() {
    {
        const std::scoped_lock lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_isClosing = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialWorker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back({std::move(job), BackgroundJob::Begin()});
    }
    m_wake.notify_one();
}

void SerialWorker::Run() {
    // Swapped with the queue, so that both keep their capacity.
    std::vector<Job> taken;
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_isClosing || !m_jobs.empty(); });
            // Closing alone does not end the loop: jobs still queued are run first, and the
            // destructor's join waits for them.
            if (m_jobs.empty()) return;
            std::swap(taken, m_jobs);
        }
        for (Job& job : taken) {
            Guard(job.Work);
            // Its captures go before it stops counting.
            job.Work = nullptr;
            job.Counted.Release();
        }
        taken.clear();
    }
}

} // namespace Engine
