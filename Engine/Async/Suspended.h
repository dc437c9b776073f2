#pragma once

#include <coroutine>
#include <utility>

#include "Engine/Core/Owner.h"

namespace Engine {

/// A waiting coroutine, held by whatever it waits for. One that is dropped, or whose owner is gone, is destroyed
/// where it waits.
class Suspended {
public:
    template <class Promise>
    explicit Suspended(std::coroutine_handle<Promise> coroutine)
        : m_coroutine(coroutine), m_owner(coroutine.promise().OwnerLifetime) {}

    Suspended(Suspended&& other) noexcept
        : m_coroutine(std::exchange(other.m_coroutine, {})), m_owner(std::move(other.m_owner)) {}
    Suspended& operator=(Suspended&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        std::swap(m_owner, other.m_owner);
        return *this;
    }
    ~Suspended() {
        if (m_coroutine) m_coroutine.destroy();
    }

    bool IsAbandoned() const { return m_owner.HasEnded(); }

    void Resume() {
        const std::coroutine_handle<> coroutine = std::exchange(m_coroutine, {});
        IsAbandoned() ? coroutine.destroy() : coroutine.resume();
    }

private:
    std::coroutine_handle<> m_coroutine;
    Lifetime m_owner;
};

} // namespace Engine
