#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Backend {

/// Passes lines on to the log at most once a second, so that a failure that comes back with every request, a full
/// disk for one, says so without filling the log. A line that passes counts those that were held back before it.
class Throttle {
public:
    explicit Throttle(std::function<void(const std::string&)> tell) : m_tell(std::move(tell)) {}

    /// Any thread. A line that cannot be told is lost.
    void Tell(std::string_view line) noexcept;

private:
    std::function<void(const std::string&)> m_tell;
    std::mutex m_mutex;
    std::chrono::steady_clock::time_point m_lastTold;
    bool m_hasTold = false;
    std::size_t m_heldBack = 0;
};

} // namespace Backend
