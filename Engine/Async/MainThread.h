#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// The thread that runs the frames, and the way back to it.
class MainThread {
public:
    static bool IsCurrent();
    /// From any thread: runs the work at the start of the next frame.
    static void Post(std::function<void()> work) { Post(NextTicket(), std::move(work)); }
    /// Called from any thread when there is work for the main thread, once until that work has run: a loop that waits
    /// for input goes on at once. Null for none.
    static void SetWakeUp(void (*wakeUp)());

private:
    friend class BackgroundJob;
    friend class Runtime;

    /// What is waiting runs in the order of its tickets, whichever thread was quicker.
    static std::uint64_t NextTicket();
    static void Post(std::uint64_t ticket, std::function<void()> work);
    /// Whether there was any.
    static bool RunPosted();
    static void WakeUp();
};

} // namespace Engine
