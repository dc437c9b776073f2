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
};

} // namespace

bool MainThread::IsCurrent() {
    static thread_local const bool s_isMain = gettid() == getpid();
    return s_isMain;
}

std::uint64_t MainThread::NextTicket() { return ++Immortal<Inbox>().LastTicket; }

void MainThread::Post(std::uint64_t ticket, std::function<void()> work) {
    Inbox& inbox = Immortal<Inbox>();
    const std::lock_guard lock(inbox.Mutex);
    inbox.Posted.emplace(ticket, std::move(work));
}

bool MainThread::RunPosted() {
    Inbox& inbox = Immortal<Inbox>();
    std::unique_lock lock(inbox.Mutex);
    const auto posted = std::exchange(inbox.Posted, {});
    lock.unlock();

    for (const auto& [ticket, work] : posted) Guard(work);
    return !posted.empty();
}

} // namespace Engine
