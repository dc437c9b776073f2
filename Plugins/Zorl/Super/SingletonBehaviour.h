#pragma once

#include <mutex>

#include "Engine/Async/MainThread.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Scene.h"
#include "Plugins/Zorl/Super/SuperBehaviour.h"

namespace Zorl::Super {

/// A behaviour of which there is one. The first to be created claims the slot, and a second is destroyed. A class
/// that overrides `OnCreate` itself does neither: `Instance` finds it, as long as it is the only one.
template <class T>
class SingletonBehaviour : public SuperBehaviour {
public:
    /// Empty, with a warning, while there is none.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T> instance = Slot();
        if (!instance && Engine::MainThread::IsCurrent()) {
            const std::vector<T*> candidates = Engine::Scene::FindAll<T>();
            if (candidates.size() == 1) instance = Claim(candidates.front());
        }
        if (!instance) {
            Engine::Log::Warning("Trying to access {} singleton before it is initialized.",
                                 Engine::FullTypeName(typeid(T)));
        }
        return instance;
    }

    /// Never searches.
    static bool Exists() { return static_cast<bool>(Slot()); }

protected:
    /// Runs at creation for the object that holds the slot.
    virtual void AfterAwake() {}
    /// Runs at destruction for every object of the class, after the slot was released.
    virtual void OnAfterDestroy() {}

    void OnCreate() override {
        if (!Exists()) Claim(Self());
        if (Slot().Get() == Self()) return AfterAwake();

        Engine::Log::Warning("Trying to create a second instance of {} [{}] singleton. Destroying this instance.",
                             Engine::FullTypeName(typeid(T)), GetObject().Name());
        // For the rest of its frame it must not act as a second one either.
        SetEnabled(false);
        GetObject().Destroy();
    }

    void OnDestroy() override {
        if (Slot().Get() == Self()) Claim(nullptr);
        OnAfterDestroy();
    }

    /// The main thread alone claims the slot, so it reads it without the lock.
    static Engine::Ref<T> Slot() {
        if (Engine::MainThread::IsCurrent()) return s_instance;
        const std::lock_guard lock(s_lock);
        return s_instance;
    }

    static Engine::Ref<T> Claim(T* instance) {
        const std::lock_guard lock(s_lock);
        return s_instance = instance;
    }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline std::mutex s_lock;
    static inline Engine::Ref<T> s_instance;
};

} // namespace Zorl::Super
