#pragma once

#include <concepts>
#include <type_traits>

#include "Scripts/ORM/ILocatable.h"

namespace Velmora::Games::Tidelorn::ORM {

/// Lets the lower layers reach the game's scene services through their interfaces. A service registers when it is
/// created and unregisters when it is destroyed; callers go through `Managers` and `Store`.
class ServiceLocator {
public:
    template <std::derived_from<ILocatable> T>
    static void Register(std::type_identity_t<T>* service) {
        m_service<T> = service;
    }

    template <std::derived_from<ILocatable> T>
    static T* Get() {
        return m_service<T>;
    }

    /// Null until the service reports that it can be used.
    template <std::derived_from<ILocatable> T>
    static T* GetInitialized() {
        return Get<T>() && Get<T>()->IsInitialized() ? Get<T>() : nullptr;
    }

    /// Leaves a newer service of the same interface in place.
    template <std::derived_from<ILocatable> T>
    static void Unregister(const std::type_identity_t<T>* service) {
        if (m_service<T> == service) Unregister<T>();
    }

    template <std::derived_from<ILocatable> T>
    static void Unregister() {
        m_service<T> = nullptr;
    }

private:
    template <class T>
    static inline T* m_service = nullptr;
};

} // namespace Velmora::Games::Tidelorn::ORM
