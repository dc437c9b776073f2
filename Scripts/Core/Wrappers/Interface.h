#pragma once

#include <type_traits>
#include <typeinfo>

#include "Engine/Scene/Behaviour.h"

namespace Velmora::Games::Tidelorn::Core {

/// A scene's reference to a behaviour that is known only by an interface.
template <class T>
class Interface {
    static_assert(std::is_abstract_v<T>, "T is not an interface");

public:
    Interface() = default;
    Interface(T* value) { SetValue(value); }

    /// Null once the behaviour is gone.
    T* Value() const { return m_value.Get(); }
    /// Whatever is not a behaviour empties the reference.
    void SetValue(T* value) { m_value = dynamic_cast<Engine::Behaviour*>(value) ? value : nullptr; }
    operator T*() const { return Value(); }
    T* operator->() const { return &*m_value; }

    Engine::Behaviour* Object() const { return dynamic_cast<Engine::Behaviour*>(Value()); }
    static const std::type_info& Type() { return typeid(T); }

private:
    friend Engine::Codec<Interface>;

    Engine::Ref<T> m_value;
};

} // namespace Velmora::Games::Tidelorn::Core

template <class T>
struct Engine::Codec<Velmora::Games::Tidelorn::Core::Interface<T>> {
    static void Read(auto& value, const Node& node, const ReadContext& context) {
        ReadValue(value.m_value, node, context);
    }
    static void Write(const auto& value, JsonWriter& writer) { WriteValue(value.m_value, writer); }
};
