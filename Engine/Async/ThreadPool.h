#pragma once

#include <functional>
#include <type_traits>

#include "Engine/Async/Task.h"

namespace Engine {

/// A few threads for work that would hold up a frame. The work gets copies: it touches neither scene nor game state.
class ThreadPool {
public:
    /// Runs `work` on a pool thread, logging its failure, and then `answer` on the main thread.
    static void Run(std::function<void()> work, std::function<void()> answer = {});
};

/// Runs `work` on a pool thread. Its result or failure reaches whoever awaits it in a later frame.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> OnPool(Work work) {
    const auto state = std::make_shared<TaskState<Result>>();
    ThreadPool::Run(
        [state, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                } else {
                    state->Value.emplace(work());
                }
                state->Succeed();
            } catch (...) {
                state->Fail();
            }
        },
        [state] { state->Finish(); });
    return Task<Result>(state);
}

} // namespace Engine
