#pragma once

#include "Engine/Core/Callback.h"
#include "Plugins/Zorl/Super/SuperBehaviour.h"

namespace Velmora::Games::Tidelorn::ORM {

template <class T>
class Signal;

enum class FramePhase { Frame = 0, LateFrame = 1, PhysicsStep = 2 };

/// Carries work from other threads to a phase of a later frame. On the main thread the work runs at once.
/// The scene holds exactly one, which drains the queues: in each phase first the signals, then the actions.
class ActionQueue final : public Zorl::Super::SuperBehaviour {
public:
    static constexpr size_t MAX_DEQUEUE_PER_FRAME = 900;

    static Engine::Ref<ActionQueue> Instance() { return s_instance; }

    static void Enqueue(Engine::Action action, FramePhase phase);
    static void Enqueue(const Signal<void>& signal, FramePhase phase);

    static void EnqueueFrame(Engine::Action action) { Enqueue(std::move(action), FramePhase::Frame); }
    static void EnqueueLateFrame(Engine::Action action) { Enqueue(std::move(action), FramePhase::LateFrame); }
    static void EnqueuePhysicsStep(Engine::Action action) { Enqueue(std::move(action), FramePhase::PhysicsStep); }
    static void EnqueueFrame(const Signal<void>& signal);
    static void EnqueueLateFrame(const Signal<void>& signal);
    static void EnqueuePhysicsStep(const Signal<void>& signal);

private:
    void OnCreate() override { s_instance = this; }
    void OnFrame() override { Drain(FramePhase::Frame); }
    void OnLateFrame() override { Drain(FramePhase::LateFrame); }
    void OnPhysicsStep() override { Drain(FramePhase::PhysicsStep); }
    static void Drain(FramePhase phase);

    static inline Engine::Ref<ActionQueue> s_instance;
};

} // namespace Velmora::Games::Tidelorn::ORM
