#pragma once

#include "Engine/Async/MainThread.h"

namespace Velmora::Games::Tidelorn::ORM {

/// Tells whether code runs on the main thread.
class ThreadHelper {
public:
    static bool IsMainThread() { return Engine::MainThread::IsCurrent(); }

    /// Logs an error that names the caller when this is another thread.
    static void MainThread(const char* caller = __builtin_FUNCTION()) noexcept;
};

} // namespace Velmora::Games::Tidelorn::ORM
