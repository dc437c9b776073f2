#include "Scripts/ORM/Helpers/ThreadHelper.h"

#include "Engine/Core/Log.h"

namespace Velmora::Games::Tidelorn::ORM {

void ThreadHelper::MainThread(const char* caller) noexcept {
    if (IsMainThread()) return;
    try {
        Engine::Log::Error("{} is called from non-main thread!", caller);
    } catch (...) { // NOLINT(bugprone-empty-catch): a complaint must not become a failure.
    }
}

} // namespace Velmora::Games::Tidelorn::ORM
