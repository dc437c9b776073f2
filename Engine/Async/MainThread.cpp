/*
 * Queues work from any thread and runs it in ticket order. Posting stores the work first and then
 * calls the wake-up, at most once until the queue is next run or the wake-up is replaced. Tickets
 * order only what is queued together: 5 posted after 7 runs first, unless 7 has already run.
 */
#include "Engine/Async/MainThread.h"

#include <atomic>
#include <map>
#include <mutex>

#include <unistd.h>

#include "Engine/Core/Guard.h"
#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

struct Inbox {
    std::mutex Mutex;
    std::multimap<std::uint64_t, std::function<void()>> Posted;
    std::atomic<std::uint64_t> LastTicket;
    std::atomic<void (*)()> WakeUp = nullptr;
    /// Since the last wake-up, until the posted work runs.
    std::atomic<bool> IsAwake = false;
};

} // namespace

bool MainThread::IsCurrent() {
    // On Linux the main thread's ID equals the process ID. The answer is kept per thread to spare
    // the system calls.
    static thread_local const bool s_isMain = gettid() == getpid();
    return s_isMain;
}

std::uint64_t MainThread::NextTicket() { return ++Immortal<Inbox>().LastTicket; }

void MainThread::Post(std::uint64_t ticket, std::function<void()> work) {
    Inbox& inbox = Immortal<Inbox>();
    {
        const std::lock_guard lock(inbox.Mutex);
        inbox.Posted.emplace(ticket, std::move(work));
    }
    WakeUp();
}

void MainThread::SetWakeUp(void (*wakeUp)()) {
    Inbox& inbox = Immortal<Inbox>();
    inbox.WakeUp = wakeUp;
    inbox.IsAwake = false;
}

void MainThread::WakeUp() {
    Inbox& inbox = Immortal<Inbox>();
    const auto wakeUp = inbox.WakeUp.load();
    if (wakeUp && !inbox.IsAwake.exchange(true)) wakeUp();
}

bool MainThread::RunPosted() {
    Inbox& inbox = Immortal<Inbox>();
    // Cleared before the queue is taken: a post that comes after the swap must be able to wake the
    // loop again, or it would wait unnoticed.
    inbox.IsAwake = false;
    std::unique_lock lock(inbox.Mutex);
    // Taken whole, so that the work runs without the lock and may itself post; such posts wait for
    // the next run.
    const auto posted = std::exchange(inbox.Posted, {});
    lock.unlock();

    for (const auto& [ticket, work] : posted) Guard(work);
    return !posted.empty();
}

} // namespace Engine
