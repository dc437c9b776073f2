/*
 * Lets a line through when a second has passed since the last one, and otherwise just counts it
 * under the mutex.
 */
#include "Backend/Throttle.h"

#include <fmt/format.h>

namespace Backend {
namespace {

constexpr std::chrono::seconds SPACING(1);

} // namespace

void Throttle::Tell(std::string_view line) noexcept {
    try {
        std::size_t heldBack = 0;
        {
            const std::scoped_lock lock(m_mutex);
            const auto now = std::chrono::steady_clock::now();
            if (m_hasTold && now - m_lastTold < SPACING) {
                ++m_heldBack;
                return;
            }
            m_hasTold = true;
            m_lastTold = now;
            heldBack = std::exchange(m_heldBack, 0);
        }
        // Called after the lock is released, so a slow log does not hold up threads whose lines
        // are only counted.
        m_tell(heldBack == 0 ? std::string(line) : fmt::format("{} ({} more like it held back)", line, heldBack));
    } catch (...) { // NOLINT(bugprone-empty-catch): the log is where a failure would be told.
    }
}

} // namespace Backend
