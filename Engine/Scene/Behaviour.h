#pragma once

#include <cstdint>

#include "Engine/Core/Callback.h"
#include "Engine/Scene/BehaviourType.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// The engine's own kinds of behaviour, which its walks over the scene tell apart every frame without a cast. A class
/// that is the root of a kind says so in `KIND`, and has itself as `KindRoot`.
enum class BehaviourKind : std::uint8_t { Other, Graphic, Influence, Layout, LayoutItem, Canvas };

/// A piece of an object's life. The engine calls it at these moments, on the main thread, and logs what it throws:
///
///   OnCreate     once, when its object first becomes active; its fields are read, its neighbours exist
///   OnEnable     whenever it starts running: enabled, on an active object
///   OnStart      once, before its first frame
///   OnPhysicsStep, OnFrame, OnLateFrame   while running
///   OnDisable    whenever it stops running, also on its way to destruction
///   OnDestroy    at the end of the frame in which its object was destroyed, if it was ever created
///   OnFocus, OnPause, OnQuit   while its object is active
class Behaviour : public Owner {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;

    Object& GetObject() const { return *m_object; }
    Transform& GetTransform() const { return m_object->GetTransform(); }
    /// Null for a class that scenes cannot name.
    const BehaviourType* GetBehaviourType() const { return BehaviourType::Find(typeid(*this)); }

    /// The behaviour's own switch.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return m_isRunning; }

    BehaviourKind Kind() const { return m_kind; }

protected:
    explicit Behaviour(BehaviourKind kind) : m_kind(kind) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Scene;
    friend class Blueprint;

    enum Tick : std::uint8_t { PHYSICS_STEP, FRAME, LATE_FRAME, TICK_COUNT };

    // A behaviour that does not override one of these is called once, and never again.
    virtual void OnPhysicsStep() { m_ignoredTicks |= 1 << PHYSICS_STEP; }
    virtual void OnFrame() { m_ignoredTicks |= 1 << FRAME; }
    virtual void OnLateFrame() { m_ignoredTicks |= 1 << LATE_FRAME; }

    void CreateIfActive();
    void RefreshRunning();
    void NotifyDestroyed();

    Object* m_object = nullptr;
    BehaviourKind m_kind = BehaviourKind::Other;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;
    bool m_isStarted = false;
    bool m_isDestroyed = false;
    std::uint8_t m_ignoredTicks = 0;
};

/// The object that a path in a scene file leads to; null for an empty path.
Object* ReadObjectPath(const Node& node, const ReadContext& context);
[[noreturn]] void FailMissingBehaviour(const Node& node, const Object& object, const std::type_info& type);

/// A reference to an object, its transform or one of its behaviours is written as the path to that object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, const ReadContext& context) {
        Object* object = ReadObjectPath(node, context);
        if (!object) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            value = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            value = &object->GetTransform();
        } else if (!(value = object->Get<T>())) {
            FailMissingBehaviour(node, *object, typeid(T));
        }
    }

    static void Write(const Ref<T>& value, JsonWriter& writer) {
        const Object* object = Target(value);
        writer.String(object ? object->Path() : "");
    }

    static Object* Target(const Ref<T>& value) {
        if constexpr (std::is_same_v<T, Object>) {
            return value.Get();
        } else if constexpr (std::is_same_v<T, Transform>) {
            return value ? &value->GetObject() : nullptr;
        } else {
            const auto* behaviour = dynamic_cast<const Behaviour*>(value.Get());
            return behaviour ? &behaviour->GetObject() : nullptr;
        }
    }
};

} // namespace Engine
