#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// Marks work that another thread has yet to do, for as long as a copy of it exists. Quitting waits a bounded time
/// for such work, and a stepped run lets it finish between frames.
class BackgroundJob {
public:
    BackgroundJob();

    /// From any thread: runs `answer` on the main thread. Answers that arrive within one frame run in the order in
    /// which their jobs were made.
    void Answer(std::function<void()> answer) const;

    /// Counts as one job for as long as it lives, without the memory and the order of answers that a job takes: for
    /// work that is handed over again and again. An empty one counts nothing.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept : m_isHeld(std::exchange(other.m_isHeld, false)) {}
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }

        explicit operator bool() const { return m_isHeld; }
        /// The job is over before the hold ends.
        void Release();

    private:
        friend BackgroundJob;
        explicit Hold(bool isHeld) : m_isHeld(isHeld) {}

        bool m_isHeld = false;
    };

    [[nodiscard]] static Hold Begin();

    static bool AnyOutstanding();
    /// False when the time ran out first.
    static bool WaitForAll(std::chrono::milliseconds patience);

private:
    struct Mark;
    std::shared_ptr<const Mark> m_mark;
};

} // namespace Engine
