#pragma once

#include <atomic>
#include <memory>

namespace Engine {

/// Tells, from any thread and at any later time, whether an owner is gone. The default one never ends.
class Lifetime {
public:
    bool HasEnded() const { return m_ended && m_ended->load(std::memory_order_acquire); }

private:
    friend class Owner;
    std::shared_ptr<std::atomic<bool>> m_ended;
};

/// Base of whatever can be the target of a `Ref`, or own callbacks, tweens and coroutines: they all end with it.
class Owner {
public:
    Owner() { m_lifetime.m_ended = std::make_shared<std::atomic<bool>>(false); }
    /// A copy has a life of its own.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return m_lifetime; }

protected:
    /// Counts as gone from now on, before the destructor has run.
    void EndLifetime() { m_lifetime.m_ended->store(true, std::memory_order_release); }

private:
    Lifetime m_lifetime;
};

/// The lifetime of an owner, also of one that is known only through an interface.
template <class T>
const Lifetime& LifetimeOf(const T& target) {
    if constexpr (std::is_convertible_v<const T*, const Owner*>) {
        return static_cast<const Owner&>(target).GetLifetime();
    } else {
        static_assert(std::is_polymorphic_v<T>, "derive from Engine::Owner");
        return dynamic_cast<const Owner&>(target).GetLifetime();
    }
}

} // namespace Engine
