#pragma once

#include "Plugins/Zorl/Super/SingletonBehaviour.h"

namespace Zorl::Super {

/// A singleton that makes its own object when the scene has none. For the main thread.
template <class T>
class LazySingletonBehaviour : public SingletonBehaviour<T> {
public:
    static Engine::Ref<T> Instance() {
        if (const Engine::Ref<T> instance = LazySingletonBehaviour::Slot()) return instance;
        T* found = Engine::Scene::Find<T>();
        if (!found) found = &Engine::Object::Create(Engine::FullTypeName(typeid(T)) + " [Singleton]").Add<T>();
        return LazySingletonBehaviour::Claim(found);
    }
};

} // namespace Zorl::Super
