#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Ref.h"

namespace Velmora::Games::Tidelorn::ORM {

/// Who fired a signal: any object, or nobody. An `Engine::Owner` reads as nobody once it is gone; any other object is
/// valid only during a delivery that is not queued.
class Sender {
public:
    Sender() = default;
    Sender(std::nullptr_t) {}

    template <class T>
    Sender(T* sender) : m_address(sender), m_type(&typeid(T)) {
        if constexpr (std::is_convertible_v<T*, const Engine::Owner*>) m_owner = sender;
    }

    /// Null unless the sender is a `T`.
    template <class T>
    T* As() const {
        if (m_owner.GetLifetime().HasEnded()) return nullptr;
        if (m_owner) return dynamic_cast<T*>(const_cast<Engine::Owner*>(m_owner.Get()));
        return m_type && *m_type == typeid(T) ? static_cast<T*>(const_cast<void*>(m_address)) : nullptr;
    }

private:
    const void* m_address = nullptr;
    const std::type_info* m_type = nullptr;
    Engine::Ref<const Engine::Owner> m_owner;
};

/// The argument of a signal that has a sender and nothing more to say.
struct EventArgs {};

} // namespace Velmora::Games::Tidelorn::ORM
