#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "Engine/Core/Owner.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Refers to an owner without keeping it alive. It reads empty once the target is gone, and throws when
/// dereferenced empty. `T` may be an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_target(target), m_lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_lifetime(other.GetLifetime()) {}

    /// The target, or null.
    T* Get() const { return m_lifetime.HasEnded() ? nullptr : m_target; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return m_lifetime; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

} // namespace Engine
