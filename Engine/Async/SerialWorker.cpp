#include "Engine/Async/SerialWorker.h"

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Core/Guard.h"

namespace Engine {

SerialWorker::SerialWorker() : m_thread([this] { Run(); }) {}

SerialWorker::~SerialWorker() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isClosing = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialWorker::Post(std::function<void()> job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back([job = std::move(job), outstanding = BackgroundJob()] { job(); });
    }
    m_wake.notify_one();
}

void SerialWorker::Run() {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_isClosing || !m_jobs.empty(); });
        if (m_jobs.empty()) return;
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        Guard(job);
    }
}

} // namespace Engine
