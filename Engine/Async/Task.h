#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/Async/Suspended.h"

namespace Engine {

/// Thrown by `co_await` on a task that will never finish because its owner is gone. It is no `std::exception`, so it
/// passes the usual handlers and quietly ends the waiting coroutine too.
struct Cancelled {};

/// How a task ended, shared by the work and by all who wait for it.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    /// Logs a failure that nobody has asked for.
    ~TaskOutcome();

    void Succeed() { m_hasSucceeded = true; }
    /// Records the exception that is being handled.
    void Fail();
    void Fail(std::exception_ptr failure) { m_failure = std::move(failure); }
    /// Resumes the waiters. Without a success or a failure before it, the task is cancelled.
    void Finish();

    bool IsFinished() const { return m_isFinished; }
    bool HasSucceeded() const { return m_isFinished && m_hasSucceeded; }
    void AddWaiter(Suspended waiter) { m_waiters.push_back(std::move(waiter)); }
    void ThrowUnlessSucceeded();

private:
    std::vector<Suspended> m_waiters;
    std::exception_ptr m_failure;
    bool m_isFinished = false;
    bool m_hasSucceeded = false;
    bool m_isFailureSeen = false;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct TaskPromise;

/// A coroutine of the main thread. It starts at once and runs on whether or not the task is kept; any number of
/// others may await it. A failure that nobody awaits is logged.
///
/// A method of an `Owner`, or a function whose first parameter is one, belongs to that owner: once it is gone the
/// coroutine is destroyed where it waits. So take other parameters by value, and never make a lambda a coroutine.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    /// A task with nothing to do.
    Task() : m_state(std::make_shared<TaskState<T>>()) {
        m_state->Value.emplace();
        m_state->Succeed();
        m_state->Finish();
    }
    explicit Task(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}

    /// Succeeded, failed or cancelled.
    bool IsFinished() const { return m_state->IsFinished(); }
    bool HasSucceeded() const { return m_state->HasSucceeded(); }

    /// The result of a finished task, or its failure thrown.
    T Result() const {
        m_state->ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *m_state->Value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*m_state->Value);
        }
    }

    bool await_ready() const { return IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        m_state->AddWaiter(Suspended(waiter));
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> m_state;
};

/// What the compiler needs to make a function a `Task`, whatever its result.
template <class T>
struct TaskPromiseBase {
    TaskPromiseBase() = default;
    template <class First>
        requires std::is_convertible_v<First*, const Owner*>
    explicit TaskPromiseBase(First& owner, auto&...) : OwnerLifetime(LifetimeOf(owner)) {}
    ~TaskPromiseBase() { State->Finish(); }

    Task<T> get_return_object() { return Task<T>(State); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { State->Fail(); }

    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    Lifetime OwnerLifetime;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) {
        this->State->Value.emplace(std::move(value));
        this->State->Succeed();
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() { State->Succeed(); }
};

} // namespace Engine
