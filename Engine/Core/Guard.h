#pragma once

namespace Engine {

/// Logs the exception that is being handled.
void LogCurrentException();

/// Runs someone else's code so that its failure is logged and goes no further.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException();
    }
}

} // namespace Engine
