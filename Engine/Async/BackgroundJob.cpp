/*
 * Counts the work that other threads still owe, and lets callers poll or wait for the count to
 * reach zero. Copies of a job share one mark, which holds a ticket for ordering its answers and
 * one count, given back when the last copy goes. Reaching zero notifies blocked waiters and wakes
 * the main thread.
 */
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
    explicit Mark(std::uint64_t ticket) : Ticket(ticket), Counted(Begin()) {}

    std::uint64_t Ticket;
    Hold Counted;
};

BackgroundJob::BackgroundJob() : m_mark(std::make_shared<Mark>(MainThread::NextTicket())) {}

void BackgroundJob::Answer(std::function<void()> answer) const { MainThread::Post(m_mark->Ticket, std::move(answer)); }

BackgroundJob::Hold& BackgroundJob::Hold::operator=(Hold&& other) noexcept {
    // Without this check a self-move would give back the hold's own count.
    if (this != &other) {
        Release();
        m_isHeld = std::exchange(other.m_isHeld, false);
    }
    return *this;
}

// The flag is cleared as it is read, so a second release, such as the destructor's after an
// explicit one, subtracts nothing.
void BackgroundJob::Hold::Release() {
    // What waits for the last job to end looks once a frame.
    if (std::exchange(m_isHeld, false) && Immortal<Outstanding>().Add(-1)) MainThread::WakeUp();
}

BackgroundJob::Hold BackgroundJob::Begin() {
    Immortal<Outstanding>().Add(1);
    return Hold(true);
}

bool BackgroundJob::AnyOutstanding() {
    Outstanding& jobs = Immortal<Outstanding>();
    const std::lock_guard lock(jobs.Mutex);
    return jobs.Count > 0;
}

// This only blocks. Answers already posted still need the main thread to run them, so true does
// not mean that they have run.
bool BackgroundJob::WaitForAll(std::chrono::milliseconds patience) {
    Outstanding& jobs = Immortal<Outstanding>();
    std::unique_lock lock(jobs.Mutex);
    return jobs.AllDone.wait_for(lock, patience, [&] { return jobs.Count == 0; });
}

} // namespace Engine
