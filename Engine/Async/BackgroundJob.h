#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

/// Marks work that another thread has yet to do, for as long as a copy of it exists. Quitting waits a bounded time
/// for such work, and a stepped run lets it finish between frames.
class BackgroundJob {
public:
    BackgroundJob();

    /// From any thread: runs `answer` on the main thread. Answers that arrive within one frame run in the order in
    /// which their jobs were made.
    void Answer(std::function<void()> answer) const;

    /// Count as one job from `Begin` to its `End`, for a thread of its own that is handed work again and again and
    /// should not make a job each time.
    static void Begin();
    static void End();

    static bool AnyOutstanding();
    /// False when the time ran out first.
    static bool WaitForAll(std::chrono::milliseconds patience);

private:
    struct Mark;
    std::shared_ptr<const Mark> m_mark;
};

} // namespace Engine
