#include "Engine/Async/BackgroundJob.h"

#include <condition_variable>
#include <mutex>

#include "Engine/Async/MainThread.h"
#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

struct Outstanding {
    /// Whether that was the last.
    bool Add(int jobs) {
        const std::lock_guard lock(Mutex);
        if ((Count += jobs) != 0) return false;
        AllDone.notify_all();
        return true;
    }

    std::mutex Mutex;
    std::condition_variable AllDone;
    int Count = 0;
};

} // namespace

struct BackgroundJob::Mark {
    explicit Mark(std::uint64_t ticket) : Ticket(ticket) { Begin(); }
    ~Mark() { End(); }

    std::uint64_t Ticket;
};

BackgroundJob::BackgroundJob() : m_mark(std::make_shared<Mark>(MainThread::NextTicket())) {}

void BackgroundJob::Answer(std::function<void()> answer) const { MainThread::Post(m_mark->Ticket, std::move(answer)); }

void BackgroundJob::Begin() { Immortal<Outstanding>().Add(1); }

void BackgroundJob::End() {
    // What waits for the last job to end looks once a frame.
    if (Immortal<Outstanding>().Add(-1)) MainThread::WakeUp();
}

bool BackgroundJob::AnyOutstanding() {
    Outstanding& jobs = Immortal<Outstanding>();
    const std::lock_guard lock(jobs.Mutex);
    return jobs.Count > 0;
}

bool BackgroundJob::WaitForAll(std::chrono::milliseconds patience) {
    Outstanding& jobs = Immortal<Outstanding>();
    std::unique_lock lock(jobs.Mutex);
    return jobs.AllDone.wait_for(lock, patience, [&] { return jobs.Count == 0; });
}

} // namespace Engine
