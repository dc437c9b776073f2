#pragma once

#include "Engine/Async/Task.h"

namespace Engine {

/// The other end of a task that is finished by hand, on the main thread. Copies share the task, only the first
/// outcome counts, and dropping the last copy without one cancels it.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(m_source->State); }
    bool IsFinished() const { return m_source->State->IsFinished(); }

    template <class... Value>
    void Succeed(Value&&... value) const {
        const auto state = m_source->State;
        if (state->IsFinished()) return;
        state->Value.emplace(std::forward<Value>(value)...);
        state->Succeed();
        state->Finish();
    }

    void Fail(std::exception_ptr failure) const {
        const auto state = m_source->State;
        if (state->IsFinished()) return;
        state->Fail(std::move(failure));
        state->Finish();
    }

private:
    struct Source {
        ~Source() { State->Finish(); }
        std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    };

    std::shared_ptr<Source> m_source = std::make_shared<Source>();
};

} // namespace Engine
