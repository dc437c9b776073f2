/*
 * Records how a task ended, passes that on to the coroutines waiting for it, and logs a failure
 * that nobody saw.
 */
#include "Engine/Async/Task.h"

#include "Engine/Core/Exception.h"
#include "Engine/Core/Log.h"

namespace Engine {

TaskOutcome::~TaskOutcome() {
    if (m_failure && !m_isFailureSeen) Log::Exception(m_failure);
}

void TaskOutcome::Fail() {
    try {
        // Rethrows the exception being handled to sort it by type, so this must be called inside a
        // handler. `Cancelled` is not stored as a failure and so is not logged.
        throw;
    } catch (const Cancelled&) {
        m_hasSucceeded = false;
    } catch (...) {
        m_failure = std::current_exception();
    }
}

void TaskOutcome::Finish() {
    // Set before resuming, since a resumed waiter asks for the result at once and would otherwise
    // get an error.
    m_isFinished = true;
    for (Suspended& waiter : std::exchange(m_waiters, {})) waiter.Resume();
}

void TaskOutcome::ThrowUnlessSucceeded() {
    if (!m_isFinished) throw InvalidOperationError("The task has not finished.");
    if (m_failure) {
        m_isFailureSeen = true;
        std::rethrow_exception(m_failure);
    }
    if (!m_hasSucceeded) throw Cancelled{};
}

} // namespace Engine
